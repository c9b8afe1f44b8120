#pragma once

#include <QString>

#include <optional>

// The CRC-16 of a program file's flat image, as a saved program's name carries it: a HEX or
// S-record file's of the image its records make. Nothing when the file cannot be read.
std::optional<quint16> programFileChecksum(const QString &path, quint32 binaryBase);
