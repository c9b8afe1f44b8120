// verify: the checksum a saved image's name carries against the image's CRC-16.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"

#include "image/crc16.h"
#include "image/savedname.h"

#include <QFileInfo>

int runVerify(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("verify"),
                     QStringLiteral("Checks that the checksum in a saved image's name "
                                    "(<stem>_<yyyy-MM-dd>_cksum-<crc>.bin) is the CRC-16 of its "
                                    "bytes. Exit status 1 when it is not."));
    line.addArgument(QStringLiteral("file"), QStringLiteral("A saved program image."));
    Report report(QStringLiteral("verify"));
    if (const auto status = line.parse(arguments, 1, 1, report))
        return *status;
    const QString path = line.arguments().at(0);
    const QString shown = shownPath(path);
    report.set(QStringLiteral("file"), path);

    // The window's rule decides: a name carries a checksum when it mismatches one of two
    // different ones. The checksum is then the hex digits between the last "_cksum-" and
    // ".bin".
    if (!checksumMismatch(path, 0x0000) && !checksumMismatch(path, 0xFFFF)) {
        report.message(QStringLiteral("%1 carries no checksum in its name "
                                      "(<stem>_<yyyy-MM-dd>_cksum-<crc>.bin)")
                           .arg(shown));
        return report.finish(UsageError);
    }
    const QString name = QFileInfo(path).fileName();
    const QString named = name.mid(name.lastIndexOf(QLatin1String("_cksum-")) + 7).chopped(4);

    const std::optional<QByteArray> image = loadImage(path, report);
    if (!image)
        return report.finish(FileError);
    const quint16 checksum = crc16(*image);
    const bool mismatch = checksumMismatch(path, checksum);
    const QString actual = formatCrc16(checksum);

    report.set(QStringLiteral("nameChecksum"), named);
    report.set(QStringLiteral("crc16"), actual);
    report.set(QStringLiteral("matches"), !mismatch);
    report.line(
        mismatch ? QStringLiteral("%1: CRC-16 %2, but the name says %3").arg(shown, actual, named)
                 : QStringLiteral("%1: CRC-16 %2 matches the name").arg(shown, actual));
    return report.finish(mismatch ? Findings : Success);
}
