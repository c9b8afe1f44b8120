// verify: the checksum a saved image's name carries against the image's CRC-16.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"

#include "image/crc16.h"
#include "image/savedname.h"

int runVerify(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("verify"),
                     QStringLiteral("Checks that the checksum in a saved image's name "
                                    "(<stem>_<yyyy-MM-dd>_cksum-<crc>.bin, or .hex, .s19...) "
                                    "is the CRC-16 of its image. Exit status 1 when it is not."));
    line.addArgument(QStringLiteral("file"), QStringLiteral("A saved program image."));
    Report report(QStringLiteral("verify"));
    // A status from parsing ends the command with that status before any file is touched.
    if (const auto status = line.parse(arguments, 1, 1, report))
        return *status;
    const QString path = line.arguments().at(0);
    const QString shown = shownPath(path);
    report.set(QStringLiteral("file"), path);

    // A name without a checksum is a usage error, and the image is never read.
    const std::optional<QString> named = checksumInName(path);
    if (!named) {
        report.message(QStringLiteral("%1 carries no checksum in its name "
                                      "(<stem>_<yyyy-MM-dd>_cksum-<crc>.bin)")
                           .arg(shown));
        return report.finish(UsageError);
    }
    // A HEX or S-record image's checksum is its flat image's, as saving names it.
    const std::optional<ProgramImage> image = loadImage(path, 0, report);
    // A load failure ends the command with FileError; loadImage is given the report to describe
    // it.
    if (!image)
        return report.finish(FileError);
    const quint16 checksum = crc16(image->bytes);
    // checksumMismatch decides the match from the path and the computed CRC, so the text of named
    // and actual serves only the report and the message.
    const bool mismatch = checksumMismatch(path, checksum);
    const QString actual = formatCrc16(checksum);

    report.set(QStringLiteral("nameChecksum"), *named);
    report.set(QStringLiteral("crc16"), actual);
    report.set(QStringLiteral("matches"), !mismatch);
    report.line(
        mismatch ? QStringLiteral("%1: CRC-16 %2, but the name says %3").arg(shown, actual, *named)
                 : QStringLiteral("%1: CRC-16 %2 matches the name").arg(shown, actual));
    // A mismatch exits with Findings and a match with Success, so scripts can test the status
    // alone.
    return report.finish(mismatch ? Findings : Success);
}
