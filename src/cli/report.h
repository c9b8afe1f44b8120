#pragma once

#include "exitstatus.h"

#include <QJsonObject>
#include <QStringList>

// What one run of a command says. Messages go to standard error as they come; the result
// goes to standard output at the end, as lines of text or as one JSON document that also
// holds the command, the exit status and the messages.
class Report
{
public:
    // command: the name in front of each message; none for the program itself.
    explicit Report(const QString &command);

    void setJson(bool json) { m_json = json; }
    bool isJson() const { return m_json; }

    // A message for standard error, written at once.
    void message(const QString &text);
    // A line of the text result.
    void line(const QString &text);
    // A field of the JSON result.
    void set(const QString &key, const QJsonValue &value);

    // Writes the result and gives the status back, for the command to return: FileError
    // when standard output could not take it.
    int finish(ExitStatus status);

private:
    QString m_command;
    bool m_json = false;
    QStringList m_messages;
    QStringList m_lines;
    QJsonObject m_fields;
};

// Writes text to standard output as UTF-8: whether all of it got there.
bool writeOut(const QString &text);
// writeOut for a command's result: Success, or FileError with the reason on standard error.
int writeResult(const QString &text);
// Whether the arguments ask for JSON: --json anywhere before a "--".
bool asksForJson(const QStringList &arguments);
// A path as the messages and the text output show it: with native separators.
QString shownPath(const QString &path);
