#include "imageformat.h"

#include <QFileInfo>

namespace {
struct SuffixFormat
{
    QLatin1String suffix;
    ImageFormat format;
};

// The suffixes the open dialog offers, in its order.
const SuffixFormat suffixFormats[] = {
    {QLatin1String("bin"), ImageFormat::Binary},   {QLatin1String("hex"), ImageFormat::IntelHex},
    {QLatin1String("srec"), ImageFormat::SRecord}, {QLatin1String("s19"), ImageFormat::SRecord},
    {QLatin1String("s28"), ImageFormat::SRecord},  {QLatin1String("s37"), ImageFormat::SRecord},
    {QLatin1String("mot"), ImageFormat::SRecord},
};

QString lowerSuffix(const QString &path)
{
    return QFileInfo(path).suffix().toLower();
}
} // namespace

ImageFormat imageFormatOf(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    for (const SuffixFormat &entry : suffixFormats) {
        if (suffix == entry.suffix)
            return entry.format;
    }
    return ImageFormat::Binary;
}

QStringList programFileFilters()
{
    QStringList patterns;
    for (const SuffixFormat &entry : suffixFormats)
        patterns << QStringLiteral("*.") + entry.suffix;
    return {QStringLiteral("程序文件(") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'),
            QStringLiteral("bin file(*.bin)")};
}

QString savedSuffix(ImageFormat format, const QString &openedPath)
{
    switch (format) {
    case ImageFormat::Binary:
        return QStringLiteral(".bin");
    case ImageFormat::IntelHex:
        return QStringLiteral(".hex");
    case ImageFormat::SRecord:
        break;
    }
    const QString suffix = lowerSuffix(openedPath);
    return imageFormatOf(openedPath) == ImageFormat::SRecord ? QLatin1Char('.') + suffix
                                                             : QStringLiteral(".srec");
}
