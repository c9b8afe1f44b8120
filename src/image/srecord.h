#pragma once

#include "imageio.h"

// Motorola S-record: lines "S<type><count><address><data><checksum>", the count covering
// address, data and checksum, the checksum the complement of their sum with the count.
// Types: S0 header, S1/S2/S3 data with 16/24/32-bit addresses, S5/S6 the number of data
// records so far, S7/S8/S9 the start address and end (32/24/16-bit). Used through
// readProgramImage and writeProgramImage.
ImageReadResult readSRecord(const QByteArray &file);
QByteArray writeSRecord(const ProgramImage &image);
