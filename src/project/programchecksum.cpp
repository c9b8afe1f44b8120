/*
 * Reads the file in the format its name gives, then returns the CRC-16 of its flat image, or
 * nothing when the read fails.
 */
#include "programchecksum.h"

#include "image/crc16.h"
#include "image/imagefile.h"
#include "image/imageformat.h"

std::optional<quint16> programFileChecksum(const QString &path, quint32 binaryBase)
{
    const ProgramFile file = readProgramFile(path, imageFormatOf(path), binaryBase);
    if (!file.ok())
        return std::nullopt;
    return crc16(file.image.bytes);
}
