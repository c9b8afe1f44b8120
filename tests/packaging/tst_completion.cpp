// The bash completion of torvane-cli, run in bash on a folder of files: what Tab offers.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Path of the completion script in the source tree. The build must define TORVANE_SOURCE_DIR as a
// string literal, or the concatenation does not compile.
const QString script = QStringLiteral(TORVANE_SOURCE_DIR "/packaging/bash-completion/torvane-cli");

} // namespace

// Each completion runs a fresh bash that sources the script and calls its _torvane_cli function
// with a hand-built COMP_WORDS, so no interactive shell is needed. initTestCase must run first,
// because it finds bash and fills the folder that the completion lists.
class CompletionTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Full path of the bash found on PATH. When it is empty, initTestCase skips every test.
    QString m_bash;

    // What the completion offers for the words, the last one being completed.
    QStringList complete(const QStringList &words)
    {
        QProcess bash;
        bash.setWorkingDirectory(m_folder.path());
        // The script path reaches bash as "$1", with "bash" filling $0. After the shift, "$@" is
        // "torvane-cli" followed by the words, so COMP_CWORD = $# - 1 points at the last word. For
        // the words {"set", "--c"}, COMP_WORDS is (torvane-cli set --c) and COMP_CWORD is 2. The
        // words travel as separate arguments instead of being spliced into the script text, which
        // keeps blanks and non-ASCII names intact.
        bash.start(m_bash,
                   QStringList{QStringLiteral("-c"),
                               QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); "
                                              "COMP_CWORD=$(($# - 1)); _torvane_cli; "
                                              "printf '%s\\n' \"${COMPREPLY[@]}\""),
                               QStringLiteral("bash"), script, QStringLiteral("torvane-cli")} +
                       words);
        // A timeout or a nonzero exit returns a two-entry list: a failure marker and bash's
        // standard error. QCOMPARE then prints the reason instead of a bare mismatch.
        if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
            return {QStringLiteral("(bash failed)"),
                    QString::fromUtf8(bash.readAllStandardError())};
        // printf prints each offer on its own line. With an empty COMPREPLY, printf still prints
        // one lone newline, and SkipEmptyParts turns that into an empty list.
        QStringList offered = QString::fromUtf8(bash.readAllStandardOutput())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Sorting makes the check independent of the order the script produces. The expected lists
        // are written in this order: case-sensitive, so "motor.HEX" comes before "motor.bin", and
        // the g_ names come before the Chinese ones.
        offered.sort();
        return offered;
    }

private slots:
    // Builds the folder the completion sees: one subfolder, four empty files with different
    // suffixes, and motor.ini with three parameters.
    void initTestCase()
    {
        m_bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
        if (m_bash.isEmpty())
            QSKIP("bash is not installed");
        QVERIFY(m_folder.isValid());
        const QDir folder(m_folder.path());
        QVERIFY(folder.mkdir(QStringLiteral("release")));
        // Empty files are enough here, since the rows only test choosing by name and suffix.
        // motor.HEX checks that a suffix in upper case still counts.
        for (const char *name : {"motor.bin", "motor.HEX", "notes.txt", "other.ini"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile config(folder.filePath(QStringLiteral("motor.ini")));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // The fixture mixes CRLF line ends, blanks around brackets, keys and values, an upper-case
        // section and keys, and an empty name for param3. The expected offers are the three
        // variable names and the two non-empty names, each followed by "=".
        config.write("[common]\r\nparams_count=3\r\nchip_series=MC-DEMO\r\n"
                     "[param1]\r\nvar=g_runMode 0x08007C00\r\nname=运行模式\r\n"
                     " [ PARAM2 ] \r\n VAR = g_speedLimit 0x08007C04 \r\nNAME= 最高转速\r\n"
                     "[param3]\r\nvar=g_faultMask 0x08007C0C\r\nname=\r\n");
    }

    // Each row gives the words after the program name, the last being the word under completion
    // (empty for a fresh word), and the sorted offers expected.
    void offers_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("offered");

        QTest::newRow("the commands first")
            << QStringList{QString()}
            << QStringList{QStringLiteral("check"), QStringLiteral("diff"),
                           QStringLiteral("flash"), QStringLiteral("set"),
                           QStringLiteral("show"),  QStringLiteral("verify")};
        QTest::newRow("the commands that start with what is typed")
            << QStringList{QStringLiteral("s")}
            << QStringList{QStringLiteral("set"), QStringLiteral("show")};
        QTest::newRow("the options of set")
            << QStringList{QStringLiteral("set"), QStringLiteral("--c")}
            << QStringList{QStringLiteral("--clamp")};
        QTest::newRow("the options of flash")
            << QStringList{QStringLiteral("flash"), QStringLiteral("--")}
            << QStringList{QStringLiteral("--chip"),      QStringLiteral("--help"),
                           QStringLiteral("--help-all"),  QStringLiteral("--json"),
                           QStringLiteral("--no-verify"), QStringLiteral("--print-url"),
                           QStringLiteral("--version")};
        // Folders are offered along with program files, while notes.txt and the .ini files are
        // not.
        QTest::newRow("program files and folders first, any case of suffix")
            << QStringList{QStringLiteral("show"), QString()}
            << QStringList{QStringLiteral("motor.HEX"), QStringLiteral("motor.bin"),
                           QStringLiteral("release")};
        // After the program file, the next argument is a parameter file: both .ini files are
        // offered, and neither program file is.
        QTest::newRow("parameter files second")
            << QStringList{QStringLiteral("check"), QStringLiteral("motor.bin"), QString()}
            << QStringList{QStringLiteral("motor.ini"), QStringLiteral("other.ini"),
                           QStringLiteral("release")};
        QTest::newRow("a parameter file after --from")
            << QStringList{QStringLiteral("set"), QStringLiteral("--from"), QStringLiteral("m")}
            << QStringList{QStringLiteral("motor.ini")};
        QTest::newRow("folders alone after --out")
            << QStringList{QStringLiteral("set"), QStringLiteral("--out"), QString()}
            << QStringList{QStringLiteral("release")};
        // The names come from reading motor.ini, the parameter file already on the line. param3's
        // empty name adds nothing.
        QTest::newRow("names and variables of the parameter file on the line")
            << QStringList{QStringLiteral("set"), QStringLiteral("motor.bin"),
                           QStringLiteral("motor.ini"), QString()}
            << QStringList{QStringLiteral("g_faultMask="), QStringLiteral("g_runMode="),
                           QStringLiteral("g_speedLimit="), QStringLiteral("最高转速="),
                           QStringLiteral("运行模式=")};
        // Options, and the value "release" given to --out, are passed over when finding the
        // program and parameter files, so motor.ini is still read after --clamp.
        QTest::newRow("names after options and their values")
            << QStringList{QStringLiteral("set"),     QStringLiteral("--out"),
                           QStringLiteral("release"), QStringLiteral("motor.bin"),
                           QStringLiteral("--clamp"), QStringLiteral("motor.ini"),
                           QStringLiteral("g_s")}
            << QStringList{QStringLiteral("g_speedLimit=")};
        // "g_runMode", "=" and "1" are given as three words, the way bash splits an assignment at
        // "=" by default.
        QTest::newRow("names after an assignment")
            << QStringList{QStringLiteral("set"),       QStringLiteral("motor.bin"),
                           QStringLiteral("motor.ini"), QStringLiteral("g_runMode"),
                           QStringLiteral("="),         QStringLiteral("1"),
                           QStringLiteral("运")}
            << QStringList{QStringLiteral("运行模式=")};
        // An empty word right after "=" is a value, for which nothing is offered.
        QTest::newRow("no value after the equals sign")
            << QStringList{QStringLiteral("set"),       QStringLiteral("motor.bin"),
                           QStringLiteral("motor.ini"), QStringLiteral("g_runMode"),
                           QStringLiteral("="),         QString()}
            << QStringList{};
        // missing.ini does not exist, so there are no names to read and the offers are empty.
        QTest::newRow("no names from a parameter file that is not there")
            << QStringList{QStringLiteral("set"), QStringLiteral("motor.bin"),
                           QStringLiteral("missing.ini"), QString()}
            << QStringList{};
        // diff takes either kind of file, so the prefix "mo" matches the two programs and
        // motor.ini alike.
        QTest::newRow("both kinds of file for diff")
            << QStringList{QStringLiteral("diff"), QStringLiteral("mo")}
            << QStringList{QStringLiteral("motor.HEX"), QStringLiteral("motor.bin"),
                           QStringLiteral("motor.ini")};
        QTest::newRow("nothing after verify's one file")
            << QStringList{QStringLiteral("verify"), QStringLiteral("motor.bin"), QString()}
            << QStringList{};
    }

    // When bash fails, the comparison shows the failure marker and bash's error output instead of
    // an empty list.
    void offers()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, offered);
        QCOMPARE(complete(words), offered);
    }
};

QTEST_GUILESS_MAIN(CompletionTest)
#include "tst_completion.moc"
