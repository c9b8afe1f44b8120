#include "pairpartner.h"

#include "image/imageformat.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The file beside path named like it, up to its last suffix, with the first of the
// suffixes that one has.
QString partnerWith(const QString &path, const QStringList &suffixes)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QString stem = file.completeBaseName();
    const QFileInfoList entries = folder.entryInfoList(QDir::Files, QDir::Name);
    for (const QString &suffix : suffixes) {
        const QFileInfo exact(folder.filePath(stem + QLatin1Char('.') + suffix));
        if (exact.isFile())
            return exact.absoluteFilePath();
        for (const QFileInfo &entry : entries) {
            if (entry.completeBaseName() == stem &&
                entry.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
                return entry.absoluteFilePath();
        }
    }
    return QString();
}

} // namespace

QString configPartnerOf(const QString &programPath)
{
    return partnerWith(programPath, {QStringLiteral("ini")});
}

QString programPartnerOf(const QString &configPath)
{
    return partnerWith(configPath, programFileSuffixes());
}
