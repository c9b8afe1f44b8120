/*
 * Dispatches reading and writing by format to the HEX and S-record code. A binary image is the
 * file's bytes at binaryBase with a default layout, and it is written back as those bytes.
 */
#include "imageio.h"

#include "intelhex.h"
#include "srecord.h"

ImageReadResult readProgramImage(ImageFormat format, const QByteArray &fileBytes,
                                 quint32 binaryBase)
{
    switch (format) {
    case ImageFormat::IntelHex:
        return readIntelHex(fileBytes);
    case ImageFormat::SRecord:
        return readSRecord(fileBytes);
    case ImageFormat::Binary:
        break;
    }
    ImageReadResult result;
    result.image.startAddress = binaryBase;
    result.image.bytes = fileBytes;
    return result;
}

QByteArray writeProgramImage(const ProgramImage &image)
{
    switch (image.format) {
    case ImageFormat::IntelHex:
        return writeIntelHex(image);
    case ImageFormat::SRecord:
        return writeSRecord(image);
    case ImageFormat::Binary:
        break;
    }
    return image.bytes;
}
