/*
 * Carries a command's output to the console. Messages go to standard error at once, prefixed with
 * the program name and the command, and are also kept in a Report. Result lines or JSON fields
 * collect in the Report until finish writes them to standard output in one piece. Every write goes
 * through one helper that flushes and checks the stream, so output that did not arrive becomes
 * FileError instead of a silent success. asksForJson scans the raw arguments and stops at "--", so
 * a positional argument spelled --json is not taken as the option.
 */
#include "report.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Whether every byte reached the stream's file, flushed.
bool writeTo(std::FILE *stream, const QByteArray &bytes)
{
    const size_t written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    // Flushing inside the check catches data still sitting in the buffer that fails to reach the
    // file, which a bare fwrite count would miss.
    return std::fflush(stream) == 0 && written == size_t(bytes.size()) && !std::ferror(stream);
}

} // namespace

bool writeOut(const QString &text)
{
    return writeTo(stdout, text.toUtf8());
}

int writeResult(const QString &text)
{
    if (writeOut(text))
        return Success;
    // errno is saved before the message is built and written, since those later calls may change
    // it.
    const int error = errno;
    writeTo(stderr, QStringLiteral("torvane-cli: cannot write to standard output: %1\n")
                        .arg(QString::fromLocal8Bit(std::strerror(error)))
                        .toUtf8());
    return FileError;
}

bool asksForJson(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--json"))
            return true;
    }
    return false;
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

Report::Report(const QString &command) : m_command(command) {}

void Report::message(const QString &text)
{
    m_messages.append(text);
    const QString prefix = m_command.isEmpty() ? QStringLiteral("torvane-cli: ")
                                               : QStringLiteral("torvane-cli %1: ").arg(m_command);
    writeTo(stderr, (prefix + text + QLatin1Char('\n')).toUtf8());
}

void Report::line(const QString &text)
{
    m_lines.append(text);
}

void Report::set(const QString &key, const QJsonValue &value)
{
    m_fields.insert(key, value);
}

int Report::finish(ExitStatus status)
{
    if (m_json) {
        QJsonObject document = m_fields;
        document.insert(QStringLiteral("command"), m_command);
        document.insert(QStringLiteral("status"), int(status));
        document.insert(QStringLiteral("messages"), QJsonArray::fromStringList(m_messages));
        // A failed write replaces the command's own status with FileError; otherwise the status
        // passed in is returned unchanged.
        return writeResult(QString::fromUtf8(
                   QJsonDocument(document).toJson(QJsonDocument::Indented))) == Success
                   ? status
                   : FileError;
    }
    // With no lines nothing is written, so a command that only sent messages leaves standard
    // output empty in text mode.
    if (!m_lines.isEmpty() &&
        writeResult(m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n')) != Success)
        return FileError;
    return status;
}
