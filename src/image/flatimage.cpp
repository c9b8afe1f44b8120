/*
 * Grows a HEX or S-record image with 0xFF to reach a range and records that range in
 * layout.covered, which the writer reads.
 */
#include "flatimage.h"

bool ProgramImage::cover(quint32 offset, quint32 size)
{
    if (format == ImageFormat::Binary || size == 0)
        return true;
    const quint64 end = quint64(offset) + size;
    if (end > maxImageSpan || startAddress + end > 0x100000000ull)
        return false;
    if (end > quint64(bytes.size()))
        bytes.append(QByteArray(int(end) - bytes.size(), '\xFF'));
    layout.covered.append({offset, size});
    return true;
}
