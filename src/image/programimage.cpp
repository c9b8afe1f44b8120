/*
 * Finds where parameters fall in a flat image and patches values into it little-endian, growing
 * the image with zeros as needed.
 */
#include "programimage.h"

#include <algorithm>

quint32 paramOffset(quint32 address, quint32 baseAddr)
{
    return address - baseAddr;
}

int firstParamOutsideImage(const QVector<ParamInfo> &params, int count, quint32 baseAddr,
                           qint64 imageSize)
{
    const int end = std::min(count, params.size());
    for (int i = 0; i < end; ++i) {
        // An address below the base wraps: base 0x08000000 and address 0x07FFFFFC give offset
        // 0xFFFFFFFC, beyond any image, so it is reported.
        if (paramOffset(params.at(i).address, baseAddr) > imageSize)
            return i;
    }
    return -1;
}

bool patchValue(QByteArray &image, quint32 offset, quint32 value, int size)
{
    if (size != 1 && size != 2 && size != 4)
        return true;
    const qint64 end = qint64(offset) + size;
    if (end > maxPatchedImageSize)
        return false;
    if (end > image.size())
        image.append(QByteArray(int(end) - image.size(), '\0'));
    // Byte k takes bits 8k to 8k+7: value 0x11223344 with size 2 writes 0x44, then 0x33.
    for (int k = 0; k < size; ++k)
        image[int(offset) + k] = char((value >> (8 * k)) & 0xFF);
    return true;
}
