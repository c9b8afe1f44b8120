#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStringList>

// What one run of torvane-cli gave.
struct CliResult
{
    bool finished = false; // false when it crashed or was ended after the time limit
    int status = -1;
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
    // Standard output as one JSON object; empty when it is none.
    QJsonObject json() const;
};

// Runs the built torvane-cli with the arguments in folder (the test's own when empty) and
// the environment given, and ends it when it has not finished after a minute.
CliResult
runTool(const QStringList &arguments, const QString &folder = QString(),
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The built torvane-cli, for tests that start several runs at once.
QString cliProgram();

// The names of the files in a folder, sorted.
QStringList filesIn(const QString &folder);

// Fails the test unless the run finished with the status.
#define COMPARE_STATUS(result, expected)                                                           \
    do {                                                                                           \
        QVERIFY2((result).finished, qPrintable((result).errText()));                               \
        QVERIFY2((result).status == (expected),                                                    \
                 qPrintable(QStringLiteral("status %1, expected %2; stderr: %3")                   \
                                .arg((result).status)                                              \
                                .arg(expected)                                                     \
                                .arg((result).errText())));                                        \
    } while (false)
