#pragma once

#include <QString>

// The file that completes a pair begun with the other one: in the same folder, of the same
// name up to its last suffix, as a saved image and its companion parameter file are named.
// Suffixes match without regard to case, the exact spelling first. Empty when there is none.

// motor.bin (or motor.hex...) gives motor.ini.
QString configPartnerOf(const QString &programPath);
// motor.ini gives the first of motor.bin, motor.hex, motor.srec... in the order the open
// dialog lists the program files' suffixes.
QString programPartnerOf(const QString &configPath);
