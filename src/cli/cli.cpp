/*
 * Sends the tool's first positional argument to one of six command functions, or reports wrong
 * usage. One table of name, function and summary feeds both the top-level help text and the
 * lookup. The top-level parser reads only options placed before the command. Everything after the
 * command stays positional, so each command parses its own options again with its CommandLine. The
 * argument list is rebuilt as [program, command, arguments...] before the hand-over, the shape
 * every run function expects.
 */
#include "commandline.h"
#include "commands.h"
#include "exitstatus.h"
#include "report.h"

#include <QCommandLineParser>

namespace {

// One row of the command table: the word typed on the command line, the function given the rebuilt
// argument list, and the line printed under Commands in --help.
struct Command
{
    QString name;
    int (*run)(const QStringList &arguments);
    QString summary;
};

const QVector<Command> &commands()
{
    // Built once, on first use. The order here is the order in which the help text lists the
    // commands.
    static const QVector<Command> list = {
        {QStringLiteral("show"), runShow,
         QStringLiteral("list the parameters of a pair: the file's value and the image's")},
        {QStringLiteral("check"), runCheck,
         QStringLiteral("load a pair as the window does and print what is wrong")},
        {QStringLiteral("set"), runSet,
         QStringLiteral("set values and save the patched image with its parameter file")},
        {QStringLiteral("diff"), runDiff,
         QStringLiteral("compare two parameter files, or two images through one")},
        {QStringLiteral("verify"), runVerify,
         QStringLiteral("check the checksum in a saved image's name against its CRC-16")},
        {QStringLiteral("flash"), runFlash,
         QStringLiteral("hand an image to the flash programmer")},
    };
    return list;
}

QString description()
{
    QString text = QStringLiteral("Torvane's work on a firmware image and its parameter file, "
                                  "without a window.\n\nCommands:\n");
    for (const Command &command : commands())
        text += QStringLiteral("  %1  %2\n").arg(command.name.leftJustified(6), command.summary);
    return text + QStringLiteral("\nEach command takes --help, --version and --json.\n"
                                 "Exit status: 0 success, 1 findings or a failed check, "
                                 "2 wrong usage, 3 a file that cannot be read or written.");
}

} // namespace

int runCli(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // --json before the command is the command's, as after it.
    const QCommandLineOption json(QStringLiteral("json"),
                                  QStringLiteral("Print the result as one JSON document."));
    parser.addOption(json);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("The command to run."),
                                 QStringLiteral("command [arguments]"));
    // Whatever follows the command is the command's own to parse.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    Report report{QString()};
    // Taken from the raw arguments before parsing, so a parse failure below is still reported in
    // JSON when --json was asked for.
    report.setJson(asksForJson(arguments));
    if (!parser.parse(arguments)) {
        report.message(parser.errorText());
        return report.finish(UsageError);
    }
    if (parser.isSet(help))
        return writeResult(parser.helpText());
    if (parser.isSet(version))
        return writeResult(versionText() + QLatin1Char('\n'));
    const QStringList positional = parser.positionalArguments();
    const QString name = positional.value(0);
    for (const Command &command : commands()) {
        if (command.name != name)
            continue;
        // mid(0, 1) keeps only the program name, and positional already begins with the command
        // name followed by its unparsed options. For example, [prog, --json, diff, a.ini, b.ini]
        // becomes [prog, diff, a.ini, b.ini]. --json then goes back in at index 2, right after the
        // command name, where the command's own parser finds it.
        QStringList commandArguments = arguments.mid(0, 1) + positional;
        if (parser.isSet(json))
            commandArguments.insert(2, QStringLiteral("--json"));
        return command.run(commandArguments);
    }
    // Reached both when no positional argument was given (value(0) is then empty) and when the
    // name matches no row. Both are wrong usage.
    report.message(
        name.isEmpty()
            ? QStringLiteral("no command given; see torvane-cli --help")
            : QStringLiteral("unknown command \"%1\"; see torvane-cli --help").arg(name));
    return report.finish(UsageError);
}
