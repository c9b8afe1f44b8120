/*
 * Builds one command's parser and decides, from a single parse, whether the command goes on or the
 * run ends here with an exit status. The constructor registers --help, --version, --json and the
 * command's own name as the first positional argument. addArgument adds the others after it, and
 * arguments() drops that first one again. Options and arguments must be added before parse is
 * called, and option values are read through parser() only after it.
 */
#include "commandline.h"

#include <QCoreApplication>

CommandLine::CommandLine(const QString &command, const QString &description)
    : m_command(command), m_help(m_parser.addHelpOption()), m_version(m_parser.addVersionOption()),
      m_json(QStringLiteral("json"), QStringLiteral("Print the result as one JSON document."))
{
    m_parser.setApplicationDescription(description);
    m_parser.addOption(m_json);
    // The command's name is the first positional argument; for --help it shows in the usage.
    m_parser.addPositionalArgument(command, QStringLiteral("This command."), command);
}

void CommandLine::addArgument(const QString &name, const QString &description,
                              const QString &syntax)
{
    m_parser.addPositionalArgument(name, description, syntax);
}

std::optional<int> CommandLine::parse(const QStringList &arguments, int minArguments,
                                      int maxArguments, Report &report)
{
    const bool parsed = m_parser.parse(arguments);
    // Even where the parse fails, so that wrong usage is said in JSON too.
    report.setJson(asksForJson(arguments));
    // Help and version are honoured only after a successful parse, and help is checked first when
    // both are given.
    if (parsed && m_parser.isSet(m_help))
        return writeResult(m_parser.helpText());
    if (parsed && m_parser.isSet(m_version))
        return writeResult(versionText() + QLatin1Char('\n'));
    if (!parsed) {
        report.message(m_parser.errorText());
    } else {
        // Counts only the arguments after the command name. With minArguments 2 and maxArguments
        // 2, three arguments give "too many arguments"; a negative maxArguments removes the upper
        // bound.
        const int count = this->arguments().size();
        if (count >= minArguments && (maxArguments < 0 || count <= maxArguments))
            return std::nullopt;
        report.message(count < minArguments ? QStringLiteral("too few arguments")
                                            : QStringLiteral("too many arguments"));
    }
    // Every usage error ends with a pointer to this command's own help.
    report.message(QStringLiteral("see: torvane-cli ") + m_command + QStringLiteral(" --help"));
    return report.finish(UsageError);
}

QString versionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') +
           QCoreApplication::applicationVersion();
}
