#pragma once

#include "report.h"

#include <QCommandLineParser>

#include <optional>

// One command's options and arguments, read by QCommandLineParser from
// [program, command, arguments...]. Every command takes --help, --version and --json.
class CommandLine
{
public:
    CommandLine(const QString &command, const QString &description);

    QCommandLineParser &parser() { return m_parser; }
    // Describes a positional argument for --help.
    void addArgument(const QString &name, const QString &description,
                     const QString &syntax = QString());
    void addOption(const QCommandLineOption &option) { m_parser.addOption(option); }

    // Parses the arguments and tells the report whether to answer in JSON. --help and
    // --version are answered here; an unknown option, a missing option value, or fewer
    // than minArguments or more than maxArguments (-1: no limit) positional arguments are
    // wrong usage. Returns the exit status when the run ends here.
    std::optional<int> parse(const QStringList &arguments, int minArguments, int maxArguments,
                             Report &report);

    // The positional arguments after the command's name.
    QStringList arguments() const { return m_parser.positionalArguments().mid(1); }

private:
    QString m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_json;
};

// "torvane-cli 1.0"
QString versionText();
