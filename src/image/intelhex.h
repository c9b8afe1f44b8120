#pragma once

#include "imageio.h"

// Intel HEX: lines ":LLAAAATT<data>CC" of a byte count, a 16-bit offset, a record type
// (00 data, 01 end of file, 02 extended segment address, 03 start segment address,
// 04 extended linear address, 05 start linear address) and a checksum that makes the
// bytes sum to zero. Used through readProgramImage and writeProgramImage.
ImageReadResult readIntelHex(const QByteArray &file);
QByteArray writeIntelHex(const ProgramImage &image);
