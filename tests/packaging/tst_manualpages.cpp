// The manual pages and the completion name every command and option the programs' --help
// lists, so that an option added to a program without its page shows here.
#include "clirun.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Reads a file below packaging/ in the source tree. A file that cannot be opened gives an empty
// string, which later isEmpty or contains checks then report.
QString sourceFile(const QString &path)
{
    QFile file(QStringLiteral(TORVANE_SOURCE_DIR "/packaging/") + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The long options of a --help text: "  -h, --help   Displays..." gives "help".
QStringList longOptions(const QString &help)
{
    QStringList options;
    // A line counts only if it starts with exactly two spaces, an optional short option such as
    // "-h, ", then "--" and a lowercase letter. The capture stops at the first character outside
    // [a-z-], so "--help-all" gives "help-all" and "--chip <name>" gives "chip". MultilineOption
    // lets ^ match at every line start.
    static const QRegularExpression optionLine(
        QStringLiteral("^  (?:-[a-zA-Z], )?--([a-z][a-z-]*)"), QRegularExpression::MultilineOption);
    auto matches = optionLine.globalMatch(help);
    while (matches.hasNext())
        options << matches.next().captured(1);
    return options;
}

// A name as roff source writes it, every hyphen escaped.
QString roff(QString text)
{
    // roff writes a printable hyphen as "\-", so "--no-verify" is searched for as
    // "\-\-no\-verify".
    return text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
}

// Each of these subcommands becomes one data row, whose --help output is checked.
const QStringList commands = {QStringLiteral("show"),   QStringLiteral("check"),
                              QStringLiteral("set"),    QStringLiteral("diff"),
                              QStringLiteral("verify"), QStringLiteral("flash")};

} // namespace

class ManualPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cliPageAndCompletionNameEveryOption_data()
    {
        QTest::addColumn<QString>("command");
        // The empty command stands for "torvane-cli --help" itself.
        QTest::newRow("torvane-cli itself") << QString();
        for (const QString &command : commands)
            QTest::addRow("torvane-cli %s", qPrintable(command)) << command;
    }

    void cliPageAndCompletionNameEveryOption()
    {
        QFETCH(QString, command);
        QStringList arguments;
        if (!command.isEmpty())
            arguments << command;
        // The --help argument is appended to the list in place before runTool receives it.
        const CliResult result = runTool(arguments << QStringLiteral("--help"));
        COMPARE_STATUS(result, 0);
        const QStringList options = longOptions(result.outText());
        // Requiring "help" catches an expression that matches nothing, which would otherwise let
        // the option loop pass without checking anything.
        QVERIFY(options.contains(QStringLiteral("help")));

        const QString page = sourceFile(QStringLiteral("man/torvane-cli.1"));
        const QString completion = sourceFile(QStringLiteral("bash-completion/torvane-cli"));
        QVERIFY(!page.isEmpty());
        QVERIFY(!completion.isEmpty());
        if (!command.isEmpty()) {
            // The synopsis needs a line such as ".B torvane\-cli show", and the command list an
            // ".BI" entry beginning with the command.
            QVERIFY2(page.contains(QStringLiteral(".B torvane\\-cli ") + command),
                     "the synopsis lacks the command");
            QVERIFY2(page.contains(QStringLiteral(".BI ") + command),
                     "the commands lack the command");
            // A plain substring test: the command word may appear anywhere in the script.
            QVERIFY(completion.contains(command));
        }
        for (const QString &option : options) {
            // For the top-level row the command is empty, so the message reads "torvane-cli
            // --help" with two spaces.
            const QString named = QStringLiteral("torvane-cli %1 --%2").arg(command, option);
            QVERIFY2(page.contains(roff(QStringLiteral("--") + option)),
                     qPrintable(named + QStringLiteral(" is not described in "
                                                       "packaging/man/torvane-cli.1")));
            QVERIFY2(completion.contains(QStringLiteral("--") + option),
                     qPrintable(named + QStringLiteral(" is not offered by "
                                                       "packaging/bash-completion/torvane-cli")));
        }
    }

    void windowPageNamesEveryOption()
    {
        QProcess window;
        // TORVANE_WINDOW is the path of the window program. Only its --help output is used, and
        // "version" must be among its options.
        window.start(QStringLiteral(TORVANE_WINDOW), {QStringLiteral("--help")});
        QVERIFY(window.waitForFinished(60000));
        QCOMPARE(window.exitCode(), 0);
        const QStringList options = longOptions(QString::fromUtf8(window.readAllStandardOutput()));
        QVERIFY(options.contains(QStringLiteral("version")));
        const QString page = sourceFile(QStringLiteral("man/torvane.1"));
        for (const QString &option : options) {
            QVERIFY2(page.contains(roff(QStringLiteral("--") + option)),
                     qPrintable(QStringLiteral("torvane --%1 is not described in "
                                               "packaging/man/torvane.1")
                                    .arg(option)));
        }
    }

    void pagesGiveTheExitStatusAndAnExample_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("torvane(1)") << QStringLiteral("man/torvane.1");
        QTest::newRow("torvane-cli(1)") << QStringLiteral("man/torvane-cli.1");
    }

    void pagesGiveTheExitStatusAndAnExample()
    {
        QFETCH(QString, page);
        const QString text = sourceFile(page);
        // Each header must appear exactly as written, in upper case with single spaces, since the
        // check is a plain substring test.
        for (const char *section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS",
                                    ".SH EXIT STATUS", ".SH EXAMPLES", ".SH SEE ALSO"})
            QVERIFY2(text.contains(QLatin1String(section)), section);
        // The title line must carry "Torvane " followed by the build's TORVANE_VERSION in quotes,
        // so a version change without a page update fails here.
        QVERIFY2(text.contains(QStringLiteral("\"Torvane " TORVANE_VERSION "\"")),
                 "the page's version is not the program's");
    }
};

QTEST_GUILESS_MAIN(ManualPagesTest)
#include "tst_manualpages.moc"
