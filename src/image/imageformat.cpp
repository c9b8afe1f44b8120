/*
 * Answers every program-file naming question from the single suffixFormats table: which format a
 * suffix names, the dialog filters and globs, and the suffix a saved file takes. Suffixes are
 * lower-cased before they are compared, so ".HEX" matches. The table's order is the order the
 * dialogs list them in.
 */
#include "imageformat.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
struct SuffixFormat
{
    QLatin1String suffix;
    ImageFormat format;
};

// The suffixes, in the order the dialogs offer them.
const SuffixFormat suffixFormats[] = {
    {QLatin1String("bin"), ImageFormat::Binary},   {QLatin1String("hex"), ImageFormat::IntelHex},
    {QLatin1String("srec"), ImageFormat::SRecord}, {QLatin1String("s19"), ImageFormat::SRecord},
    {QLatin1String("s28"), ImageFormat::SRecord},  {QLatin1String("s37"), ImageFormat::SRecord},
    {QLatin1String("mot"), ImageFormat::SRecord},
};

QString lowerSuffix(const QString &path)
{
    // QFileInfo::suffix takes what follows the last dot, so "fw.v2.HEX" gives "hex"; a name
    // without a dot gives an empty suffix, which matches no entry.
    return QFileInfo(path).suffix().toLower();
}

// Globs for one format, or for every entry when format is empty; S-record alone gives five.
QStringList globsOf(std::optional<ImageFormat> format)
{
    QStringList globs;
    for (const SuffixFormat &entry : suffixFormats) {
        if (!format || entry.format == *format)
            globs << QStringLiteral("*.") + entry.suffix;
    }
    return globs;
}
} // namespace

std::optional<ImageFormat> namedImageFormat(const QString &path)
{
    const QString suffix = lowerSuffix(path);
    for (const SuffixFormat &entry : suffixFormats) {
        if (suffix == entry.suffix)
            return entry.format;
    }
    return std::nullopt;
}

ImageFormat imageFormatOf(const QString &path)
{
    return namedImageFormat(path).value_or(ImageFormat::Binary);
}

QString programSuffixPattern()
{
    return programFileSuffixes().join(QLatin1Char('|'));
}

QString programFileGlobs()
{
    return globsOf(std::nullopt).join(QLatin1Char(' '));
}

QStringList programFileFilters()
{
    // The binary filter comes first, then one entry that names every suffix; only the label is
    // translated, not the globs.
    return {savedFileFilter(ImageFormat::Binary),
            QCoreApplication::translate("ImageFormat", "程序文件") + QLatin1Char('(') +
                programFileGlobs() + QLatin1Char(')')};
}

QStringList programFileSuffixes()
{
    QStringList suffixes;
    for (const SuffixFormat &entry : suffixFormats)
        suffixes << entry.suffix;
    return suffixes;
}

QString savedFileFilter(ImageFormat format)
{
    if (format == ImageFormat::Binary)
        return QCoreApplication::translate("MainWindow", "bin file(*.bin)");
    return imageFormatName(format) + QLatin1String(" file(") +
           globsOf(format).join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString imageFormatName(ImageFormat format)
{
    // Binary breaks out of the switch to the final return, as does any value the switch does not
    // list.
    switch (format) {
    case ImageFormat::Binary:
        break;
    case ImageFormat::IntelHex:
        return QStringLiteral("Intel HEX");
    case ImageFormat::SRecord:
        return QStringLiteral("S-record");
    }
    return QStringLiteral("bin");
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
    // Keeps an S-record file's own suffix: "fw.S19" saves as ".s19", while "fw.hex" converted to
    // S-record gives ".srec".
    return namedImageFormat(openedPath) == ImageFormat::SRecord
               ? QLatin1Char('.') + lowerSuffix(openedPath)
               : QStringLiteral(".srec");
}
