/*
 * Builds and reads the names of saved program images and parameter files, in which a date and a
 * CRC-16 in formatCrc16's spelling follow the stem. programStem removes an earlier
 * date-and-checksum tail, so proposedProgramName swaps that tail out instead of adding a second
 * one. checksumInName and checksumMismatch read the tail back and compare it with an image's
 * checksum.
 */
#include "savedname.h"

#include "crc16.h"
#include "imageformat.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
QString dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}
} // namespace

QString programStem(const QString &programPath)
{
    // The lazy first group lets the whole date tail match. An underscore before the date stays in
    // the stem and is chopped below.
    static const QRegularExpression savedTail(
        QStringLiteral("^(.*?)(\\d{4}-\\d{2}-\\d{2})_cksum-([a-fA-F0-9]+)$"));
    const QString baseName = QFileInfo(programPath).baseName();
    const QRegularExpressionMatch match = savedTail.match(baseName);
    if (!match.hasMatch())
        return baseName;
    QString stem = match.captured(1);
    // A stem of "fw_" taken from "fw_<date>_cksum-ab12" becomes "fw", so the new tail's own
    // underscore is not doubled.
    if (stem.endsWith(QLatin1Char('_')))
        stem.chop(1);
    return stem;
}

QString proposedProgramName(const QString &stem, const QDate &date, quint16 crc,
                            const QString &suffix)
{
    return stem + QLatin1Char('_') + dateText(date) + QLatin1String("_cksum-") + formatCrc16(crc) +
           suffix;
}

std::optional<QString> checksumInName(const QString &path)
{
    // The checksum's digits keep their case, to be compared exactly; the suffix does not.
    static const QRegularExpression checksumTail(
        QStringLiteral("(\\d{4}-\\d{2}-\\d{2})_cksum-([a-fA-F0-9]+)\\.(?i:%1)$")
            .arg(programSuffixPattern()));
    const QRegularExpressionMatch match = checksumTail.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(2);
}

bool checksumMismatch(const QString &chosenPath, quint16 crc)
{
    const std::optional<QString> named = checksumInName(chosenPath);
    // A path without the tail gives nullopt, so it never mismatches. The comparison is
    // case-sensitive: "ab12" differs from "AB12".
    return named && *named != formatCrc16(crc);
}

QString companionConfigPath(const QString &programPath)
{
    const QFileInfo info(programPath);
    // completeBaseName drops only the last suffix.
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".ini");
}

QString proposedConfigName(const QString &configPath, const QDate &date)
{
    return QFileInfo(configPath).baseName() + QLatin1Char('_') + dateText(date) +
           QLatin1String(".ini");
}
