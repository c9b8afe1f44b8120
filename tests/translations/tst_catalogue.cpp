// The English catalogue is complete: every text lupdate finds in the sources now is in it,
// translated, with the same placeholders, and in English.
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// One message of a .ts catalogue, together with the context it was read under. translations holds
// one text, or one text per plural form when numerus is set.
struct Entry
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString translationType; // "unfinished", "vanished", "obsolete", or empty when done
    QStringList translations;

    // The 0x1f separator keeps the fields apart, so context "a" with source "bc" does not match
    // context "ab" with source "c". Two messages that differ only in comment get different keys.
    QString key() const
    {
        return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
    }
    QString name() const { return context + QStringLiteral(": ") + source; }
};

// The context from each name element carries over to every message after it. An entry is reset at
// each message and appended only when its translation is read, so a message without a translation
// element is not listed. An unreadable file or malformed XML gives an empty list, which
// initTestCase treats as a failure.
QVector<Entry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QVector<Entry> entries;
    QString context;
    Entry entry;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef element = xml.name();
        if (element == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (element == QLatin1String("message")) {
            entry = Entry{context, {}, {}, xml.attributes().value("numerus") == "yes", {}, {}};
        } else if (element == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (element == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (element == QLatin1String("translation")) {
            entry.translationType = xml.attributes().value("type").toString();
            if (entry.numerus) {
                // A plural translation holds one child element per form, and this reads each of
                // them until the translation element ends.
                while (xml.readNextStartElement())
                    entry.translations << xml.readElementText();
            } else {
                entry.translations << xml.readElementText();
            }
            entries << entry;
        }
    }
    return xml.hasError() ? QVector<Entry>() : entries;
}

// What lupdate finds in the sources today, written to a new catalogue.
QVector<Entry> sourceTexts(const QString &folder)
{
    const QString path = folder + QStringLiteral("/fresh.ts");
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The sources are read as Chinese and the target is English, which is what the chinese pattern
    // checks. Locations are left out of the fresh catalogue.
    lupdate.start(QStringLiteral(LUPDATE_EXECUTABLE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-source-language"), QStringLiteral("zh_CN"),
                   QStringLiteral("-target-language"), QStringLiteral("en"),
                   sourcePath(QStringLiteral("src")), QStringLiteral("-ts"), path});
    // If lupdate is still running after two minutes or exits with a nonzero code, the result is an
    // empty list, so initTestCase fails.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return {};
    return readCatalogue(path);
}

QSet<QString> placeholders(const QString &text)
{
    // The optional L is not captured, so "%L1" and "%1" both give "1". Because the result is a
    // set, "%1 of %2" and "%2 of %1" compare equal.
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QSet<QString> found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

// Matches CJK punctuation, the CJK ideographs from extension A onward, and the halfwidth and
// fullwidth forms.
const QRegularExpression
    chinese(QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

} // namespace

class CatalogueTest : public QObject
{
    Q_OBJECT

    QVector<Entry> m_catalogue;
    QVector<Entry> m_sources;
    // Holds the fresh.ts written by lupdate.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        m_catalogue = readCatalogue(sourcePath(QStringLiteral("translations/torvane_en.ts")));
        QVERIFY(!m_catalogue.isEmpty());
        m_sources = sourceTexts(m_dir.path());
        QVERIFY(!m_sources.isEmpty());
    }

    void everySourceTextIsInTheCatalogue()
    {
        QSet<QString> catalogued;
        for (const Entry &entry : qAsConst(m_catalogue))
            catalogued << entry.key();
        QStringList missing;
        for (const Entry &entry : qAsConst(m_sources)) {
            // Entries are matched by key, so a source whose comment changed also counts as
            // missing.
            if (!catalogued.contains(entry.key()))
                missing << entry.name();
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("not in translations/torvane_en.ts (run the lupdate "
                                           "target and translate them):\n") +
                            missing.join(QLatin1Char('\n'))));
    }

    void everyEntryIsFinishedAndStillUsed()
    {
        QStringList open;
        for (const Entry &entry : qAsConst(m_catalogue)) {
            // Any empty plural form makes the entry count as unfinished.
            const bool empty = std::any_of(entry.translations.cbegin(), entry.translations.cend(),
                                           [](const QString &text) { return text.isEmpty(); });
            // A done entry with no translation text is listed too; its line then starts with a
            // space instead of a type.
            if (!entry.translationType.isEmpty() || entry.translations.isEmpty() || empty)
                open << entry.translationType + QLatin1Char(' ') + entry.name();
        }
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
    }

    void translationsKeepThePlaceholdersAndAreEnglish()
    {
        QStringList wrong;
        for (const Entry &entry : qAsConst(m_catalogue)) {
            for (const QString &translation : entry.translations) {
                // Each plural form is checked on its own against the placeholders of the source.
                if (placeholders(translation) != placeholders(entry.source) ||
                    translation.contains(chinese))
                    wrong << entry.name() + QStringLiteral(" -> ") + translation;
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

// The test needs no GUI, so it runs without a GUI application object.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
