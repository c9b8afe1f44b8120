#include "report.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace {

void writeTo(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void writeOut(const QString &text)
{
    writeTo(stdout, text.toUtf8());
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
        writeTo(stdout, QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else if (!m_lines.isEmpty()) {
        writeOut(m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    }
    return status;
}
