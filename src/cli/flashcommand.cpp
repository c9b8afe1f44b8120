// flash: hands an image to the flash programmer, as Auto Program does.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"

#include "programmer/commandurl.h"
#include "programmer/programmer.h"

#include <QFileInfo>

int runFlash(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("flash"),
                     QStringLiteral("Hands a program image to the flash programmer zentaburn, "
                                    "as the window's Auto Program does: the programmer is "
                                    "started with the command URL as its only argument."));
    line.addArgument(QStringLiteral("file"), QStringLiteral("The program image to flash."));
    const QCommandLineOption chip(QStringLiteral("chip"),
                                  QStringLiteral("The chip series (chip_series of the parameter "
                                                 "file)."),
                                  QStringLiteral("chip"));
    const QCommandLineOption printUrl(
        QStringLiteral("print-url"),
        QStringLiteral("Print the command URL instead of starting the programmer."));
    line.addOption(chip);
    line.addOption(printUrl);
    Report report(QStringLiteral("flash"));
    if (const auto status = line.parse(arguments, 1, 1, report))
        return *status;
    const QString chipSeries = line.parser().value(chip);
    if (chipSeries.isEmpty()) {
        report.message(QStringLiteral("--chip is needed: the chip series to flash"));
        return report.finish(UsageError);
    }
    if (!chipSeriesFitsCommandUrl(chipSeries)) {
        report.message(QStringLiteral("the chip series \"%1\" holds \"$\", which would add a "
                                      "field to the command URL")
                           .arg(chipSeries));
        return report.finish(UsageError);
    }
    // The programmer runs apart from us, so it is given the image's absolute path, as the
    // window's file dialogs give it.
    const QString path = QFileInfo(line.arguments().at(0)).absoluteFilePath();
    report.set(QStringLiteral("file"), path);
    report.set(QStringLiteral("chip"), chipSeries);
    // The image is read as the programmer will read it, so that a file it cannot have
    // is said here.
    if (!loadImage(path, 0, report))
        return report.finish(FileError);
    const QString url = commandUrl(chipSeries, path);
    report.set(QStringLiteral("url"), url);
    if (line.parser().isSet(printUrl)) {
        report.line(url);
        report.set(QStringLiteral("result"), QStringLiteral("printed"));
        report.set(QStringLiteral("programmer"), QJsonValue());
        return report.finish(Success);
    }

    QString program;
    QString error;
    const ProgrammerStart start = startProgrammer(url, &program, &error);
    report.set(QStringLiteral("programmer"),
               program.isEmpty() ? QJsonValue() : QJsonValue(program));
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
