/*
 * Reads the bits a parameter holds in a flat image: its 1, 2 or 4 bytes taken little-endian from
 * its offset.
 */
#include "imagevalue.h"

#include "image/programimage.h"

std::optional<quint32> imageValue(const QByteArray &image, quint32 imageBase,
                                  const ParamInfo &param)
{
    if (param.size != 1 && param.size != 2 && param.size != 4)
        return std::nullopt;
    const quint32 offset = paramOffset(param.address, imageBase);
    // Widened so that an offset near the top of quint32 plus the size cannot wrap past the check.
    if (qint64(offset) + param.size > image.size())
        return std::nullopt;
    quint32 bits = 0;
    // The highest byte is shifted in first, so bytes 34 12 at the offset give 0x1234.
    for (int i = param.size - 1; i >= 0; --i)
        bits = (bits << 8) | quint8(image.at(int(offset) + i));
    return bits;
}
