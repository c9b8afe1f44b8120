// Feeds arbitrary bytes to the Intel HEX and S-record readers. What a reader accepts must
// survive being written again, in its own layout and (when it holds data) in the other
// format's defaults: read back, it is the same flat image at the same address.
#include "image/formatchange.h"
#include "image/imageio.h"

#include <cstddef>
#include <cstdint>

namespace {

void check(bool invariant)
{
    if (!invariant)
        __builtin_trap();
}

void checkSame(const ProgramImage &image, const ImageReadResult &back)
{
    check(back.ok());
    check(back.image.startAddress == image.startAddress);
    check(back.image.bytes == image.bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    for (const ImageFormat format : {ImageFormat::IntelHex, ImageFormat::SRecord}) {
        const ImageReadResult read = readProgramImage(format, bytes, 0);
        if (!read.ok()) {
            check(read.image.bytes.isEmpty());
            continue;
        }
        check(quint32(read.image.bytes.size()) <= maxImageSpan);
        checkSame(read.image, readProgramImage(format, writeProgramImage(read.image), 0));

        // An S-record file needs one record to be read at all, and an image without data
        // converted gives none: the read-back refuses such a save, which is all it can be.
        if (read.image.bytes.isEmpty())
            continue;
        const ImageFormat other =
            format == ImageFormat::IntelHex ? ImageFormat::SRecord : ImageFormat::IntelHex;
        const std::optional<ProgramImage> converted = imageInFormat(read.image, other, 0);
        check(converted.has_value());
        checkSame(read.image, readProgramImage(other, writeProgramImage(*converted), 0));
    }
    return 0;
}
