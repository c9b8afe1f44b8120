// flash: hands an image to the flash programmer, as Auto Program does.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"

#include "image/crc16.h"
#include "image/savedname.h"
#include "programmer/commandurl.h"
#include "programmer/programmer.h"

#include <QFileInfo>

namespace {

// The chip series to flash: --chip, or else chip_series of the image's parameter file beside
// it (its name with ".ini"), as the production line keeps them together. Nothing once the
// reason is reported, with the status it calls for.
std::optional<QString> chipSeriesFor(const QString &imagePath, const QCommandLineParser &parser,
                                     const QCommandLineOption &chip, Report &report,
                                     ExitStatus *status)
{
    *status = UsageError;
    // An explicit --chip takes precedence over the parameter file, even one lying beside the
    // image. An empty --chip is wrong usage, not a fall-back to the file.
    if (parser.isSet(chip)) {
        report.set(QStringLiteral("chipFrom"), QStringLiteral("option"));
        if (!parser.value(chip).isEmpty())
            return parser.value(chip);
        report.message(QStringLiteral("--chip names no chip series"));
        return std::nullopt;
    }
    const QString companion = companionConfigPath(imagePath);
    // Without --chip the file beside the image is required. Its absence stays wrong usage, because
    // --chip would have been enough.
    if (!QFileInfo::exists(companion)) {
        report.message(QStringLiteral("--chip is needed: the chip series to flash, which %1 "
                                      "would name beside the image")
                           .arg(shownPath(companion)));
        return std::nullopt;
    }
    report.set(QStringLiteral("chipFrom"), companion);
    ExitStatus failure = FileError;
    // A failed load passes on the loader's status: FileError for a file that cannot be read,
    // UsageError for one that describes no parameters.
    const std::optional<Project> config = loadParameterFile(companion, report, &failure);
    if (!config) {
        *status = failure;
        return std::nullopt;
    }
    // The file loaded but names no chip series; *status still holds UsageError from the start.
    if (config->table.chipSeries.isEmpty()) {
        report.message(QStringLiteral("%1 names no chip series (chip_series): give --chip")
                           .arg(shownPath(companion)));
        return std::nullopt;
    }
    return config->table.chipSeries;
}

} // namespace

int runFlash(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("flash"),
                     QStringLiteral("Hands a program image to the flash programmer zentaburn, "
                                    "as the window's Auto Program does: the programmer is "
                                    "started with the command URL as its only argument. The "
                                    "checksum in a saved image's name is checked first."));
    line.addArgument(QStringLiteral("file"), QStringLiteral("The program image to flash."));
    const QCommandLineOption chip(
        QStringLiteral("chip"),
        QStringLiteral("The chip series (default: chip_series of the image's parameter file, "
                       "the image's name with .ini)."),
        QStringLiteral("chip"));
    const QCommandLineOption printUrl(
        QStringLiteral("print-url"),
        QStringLiteral("Print the command URL instead of starting the programmer."));
    const QCommandLineOption noVerify(
        QStringLiteral("no-verify"),
        QStringLiteral("Hand the image over even when the checksum in its name does not match "
                       "its bytes."));
    line.addOption(chip);
    line.addOption(printUrl);
    line.addOption(noVerify);
    Report report(QStringLiteral("flash"));
    // Exactly one positional argument: the image.
    if (const auto status = line.parse(arguments, 1, 1, report))
        return *status;
    // The programmer runs apart from us, so it is given the image's absolute path, as the
    // window's file dialogs give it.
    const QString path = QFileInfo(line.arguments().at(0)).absoluteFilePath();
    // Checked on the absolute path, the text that goes into the URL, and before anything is read,
    // so such a path ends the run as wrong usage.
    if (!fitsCommandUrl(path)) {
        report.message(QStringLiteral("the path \"%1\" holds \"$\" or a control character, "
                                      "which would change the command URL's fields: rename "
                                      "the file or its folder")
                           .arg(shownPath(path)));
        return report.finish(UsageError);
    }
    // chipSeriesFor sets this on each path where it returns nothing.
    ExitStatus chipStatus = Success;
    const std::optional<QString> chosenChip =
        chipSeriesFor(path, line.parser(), chip, report, &chipStatus);
    if (!chosenChip)
        return report.finish(chipStatus);
    const QString chipSeries = *chosenChip;
    // Checked here too, because a chip series read from the parameter file was never typed and has
    // not been checked yet.
    if (!fitsCommandUrl(chipSeries)) {
        report.message(QStringLiteral("the chip series \"%1\" holds \"$\" or a control "
                                      "character, which would change the command URL's fields")
                           .arg(chipSeries));
        return report.finish(UsageError);
    }
    report.set(QStringLiteral("file"), path);
    report.set(QStringLiteral("chip"), chipSeries);
    // The image is read as the programmer will read it, so that a file it cannot have
    // is said here.
    const std::optional<ProgramImage> image = loadImage(path, 0, report);
    if (!image)
        return report.finish(FileError);
    // A saved image whose bytes are not what its name says was changed since: flashing it
    // would put unknown values on the target. A HEX or S-record name carries its flat
    // image's checksum.
    const quint16 checksum = crc16(image->bytes);
    const std::optional<QString> named = checksumInName(path);
    report.set(QStringLiteral("crc16"), formatCrc16(checksum));
    report.set(QStringLiteral("nameChecksum"), named ? QJsonValue(*named) : QJsonValue());
    // With --no-verify a mismatch only appears in the crc16 and nameChecksum fields, and the
    // hand-over goes ahead.
    if (checksumMismatch(path, checksum) && !line.parser().isSet(noVerify)) {
        report.message(QStringLiteral("%1: CRC-16 %2, but the name says %3; nothing was handed "
                                      "over (--no-verify hands it over all the same)")
                           .arg(shownPath(path), formatCrc16(checksum), *named));
        report.set(QStringLiteral("result"), QStringLiteral("checksum-mismatch"));
        return report.finish(Findings);
    }
    // Built only once every check above has passed.
    const QString url = commandUrl(chipSeries, path);
    report.set(QStringLiteral("url"), url);
    // --print-url ends the run with Success without starting anything; the programmer field is
    // null.
    if (line.parser().isSet(printUrl)) {
        report.line(url);
        report.set(QStringLiteral("result"), QStringLiteral("printed"));
        report.set(QStringLiteral("programmer"), QJsonValue());
        return report.finish(Success);
    }

    QString program;
    QString error;
    // startProgrammer fills in the program it used and any error text.
    const ProgrammerStart start = startProgrammer(url, &program, &error);
    report.set(QStringLiteral("programmer"),
               program.isEmpty() ? QJsonValue() : QJsonValue(program));
    // Only a started programmer gives Success. Both failure cases fall through to Findings, not
    // FileError.
    switch (start) {
    case ProgrammerStart::Started:
        report.line(QStringLiteral("started %1 with %2").arg(shownPath(program), url));
        report.set(QStringLiteral("result"), QStringLiteral("started"));
        return report.finish(Success);
    case ProgrammerStart::NotInstalled:
        report.message(QStringLiteral("no flash programmer is installed: nothing handles "
                                      "zentaburn: URLs"));
        report.set(QStringLiteral("result"), QStringLiteral("not-installed"));
        break;
    case ProgrammerStart::FailedToStart:
        report.message(QStringLiteral("the flash programmer %1 could not be started%2")
                           .arg(shownPath(program),
                                error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        report.set(QStringLiteral("result"), QStringLiteral("failed-to-start"));
        break;
    }
    return report.finish(Findings);
}
