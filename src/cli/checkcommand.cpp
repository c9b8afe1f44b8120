// check: loads a pair as the window does and prints what is wrong with it.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"
#include "paramtext.h"

#include "params/valuetext.h"

#include "image/programimage.h"
#include "project/paircheck.h"
#include "project/problemtext.h"

#include <QJsonArray>

namespace {

// One thing wrong with a pair: its kind as a stable word, the parameter it concerns (-1 for
// the pair as a whole), the English message and the window's Chinese text.
struct Reported
{
    // A stable hyphenated word such as "overlap", printed in brackets and put in the JSON.
    QString kind;
    // -1 makes the subject the parameter file's path instead of a parameter.
    int index = -1;
    QString message;
    QString text;
};

// What stopped the pair from loading, where that is its content and not a file that could
// not be read: the window refuses such a pair with the Chinese text given.
QVector<Reported> loadFindings(const PairLoad &load)
{
    const Project &project = load.project;
    const QVector<ParamInfo> &params = project.table.params;
    QVector<Reported> findings;
    // A bad parameter count gives one finding for the pair as a whole.
    if (load.problem == LoadProblem::ParamCountInvalid) {
        findings.append({QStringLiteral("param-count-invalid"), -1,
                         paramCountProblem(project.table), QString::fromUtf8(paramCountPrompt)});
    } else if (load.problem == LoadProblem::AddressOutsideImage) {
        // The window names no parameter; every one that lies beyond the image is listed,
        // each tested by the window's own rule.
        for (int i = 0; i < params.size(); ++i) {
            // A one-element list with count 1 makes the test concern this parameter alone; a
            // negative result means it lies within the image.
            if (firstParamOutsideImage({params.at(i)}, 1, project.imageBase, project.image.size()) <
                0)
                continue;
            // The message gives the address as addressText writes it and the image size in bytes.
            findings.append(
                {QStringLiteral("address-outside-image"), i,
                 QStringLiteral("address %1 lies beyond the end of the image (%2 bytes)")
                     .arg(addressText(params.at(i).address))
                     .arg(project.image.size()),
                 QString::fromUtf8(addressOutsideFilePrompt)});
        }
    }
    // Empty for every other problem, including a load that succeeded.
    return findings;
}

QString numbersWords(const QVector<qint32> &numbers)
{
    // {3, 7} gives "3, 7".
    QStringList words;
    for (const qint32 number : numbers)
        words.append(QString::number(number));
    return words.join(QStringLiteral(", "));
}

QString changeWords(const Finding &finding)
{
    // The wording is asked for in English, the language of this tool's messages.
    return valueChangeText(finding.change, finding.fileText, QString(), finding.valueText,
                           Language::English);
}

// A finding of the pair check, in the words of this tool; its Chinese text is the window's.
Reported checked(const PairLoad &load, const Finding &finding)
{
    // Only the overlap case uses the table, to label the other parameter.
    const QVector<ParamInfo> &params = load.project.table.params;
    switch (finding.kind) {
    case FindingKind::NotAParameterFile:
        return {QStringLiteral("not-a-parameter-file"), -1, notAParameterFileWords(), finding.text};
    case FindingKind::TabsLineCut:
        return {QStringLiteral("tabs-line-cut"), -1,
                QStringLiteral("the tabs line is longer than a value is read; tabs lost: %1")
                    .arg(finding.lostTitles.join(QStringLiteral(", "))),
                finding.text};
    case FindingKind::TabListCut:
        return {QStringLiteral("tab-list-cut"), -1,
                QStringLiteral("the list of tab %1 is longer than a value is read; parameters "
                               "lost: %2")
                    .arg(finding.tab + 1)
                    .arg(numbersWords(finding.lostNumbers)),
                finding.text};
    case FindingKind::ValueChanged:
        return {QStringLiteral("value-changed-by-loading"), finding.param, changeWords(finding),
                finding.text};
    case FindingKind::OutOfRange:
        return {QStringLiteral("out-of-range"), finding.param,
                outOfRangeText(finding.rangeMin, finding.rangeMax, finding.valueText,
                               Language::English),
                finding.text};
    case FindingKind::ImageDiffers:
        return {QStringLiteral("image-differs"), finding.param,
                QStringLiteral("the image holds %1, the parameter file %2")
                    .arg(finding.imageText, finding.valueText),
                finding.text};
    case FindingKind::PastImageEnd:
        return {
            QStringLiteral("past-image-end"), finding.param,
            QStringLiteral("%1 of its bytes lie past the end of the image").arg(finding.byteCount),
            finding.text};
    case FindingKind::Overlap:
        return {QStringLiteral("overlap"), finding.param,
                QStringLiteral("its bytes overlap those of %1")
                    .arg(paramLabel(params, finding.otherParam)),
                finding.text};
    case FindingKind::SizeMismatch:
        return {QStringLiteral("size-mismatch"), finding.param,
                QStringLiteral("sizeof is %1, its type takes %2")
                    .arg(finding.size)
                    .arg(finding.expectedSize),
                finding.text};
    case FindingKind::NotOnAnyTab:
        return {QStringLiteral("not-on-any-tab"), finding.param,
                QStringLiteral("no tab shows it, so no save writes it"), finding.text};
    }
    // Reached only for a kind none of the cases names; yields an empty finding with index -1.
    return {};
}

} // namespace

int runCheck(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("check"),
                     QStringLiteral("Loads a pair as the window does and prints what is wrong "
                                    "with it. Exit status 1 when anything is."));
    line.addArgument(QStringLiteral("program"), QStringLiteral("The program image (.bin)."));
    line.addArgument(QStringLiteral("config"), QStringLiteral("Its parameter file (.ini)."));
    Report report(QStringLiteral("check"));
    // A status means parsing asked to stop, on help or a wrong count; exactly two arguments are
    // required.
    if (const auto status = line.parse(arguments, 2, 2, report))
        return *status;
    const QString programPath = line.arguments().at(0);
    const QString configPath = line.arguments().at(1);
    report.set(QStringLiteral("program"), programPath);
    report.set(QStringLiteral("config"), configPath);

    // loadPair takes the parameter file first and the program second, the reverse of the command
    // line.
    const PairLoad load = loadPair(configPath, programPath);
    report.set(QStringLiteral("loaded"), load.ok());
    // A file that could not be read ends the check with FileError and no findings list.
    if (load.problem == LoadProblem::ConfigUnreadable ||
        load.problem == LoadProblem::ProgramUnreadable) {
        report.message(loadProblemText(load));
        return report.finish(FileError);
    }
    // Content problems from loading come first; the pair check runs only on a pair that loaded.
    QVector<Reported> findings = loadFindings(load);
    if (load.ok()) {
        for (const Finding &finding : checkPair(load.project))
            findings.append(checked(load, finding));
    }

    const QVector<ParamInfo> &params = load.project.table.params;
    QJsonArray list;
    for (const Reported &finding : findings) {
        // Pair-wide findings are labelled with the parameter file's path, the others with the
        // parameter's label.
        const QString subject =
            finding.index < 0 ? shownPath(configPath) : paramLabel(params, finding.index);
        // Each line reads "subject: message [kind]", such as "... [overlap]".
        report.line(QStringLiteral("%1: %2 [%3]").arg(subject, finding.message, finding.kind));
        // The "parameter" field is JSON null for a finding about the whole pair.
        list.append(QJsonObject{
            {QStringLiteral("kind"), finding.kind},
            {QStringLiteral("parameter"),
             finding.index < 0 ? QJsonValue() : QJsonValue(paramJson(params, finding.index))},
            {QStringLiteral("message"), finding.message},
            {QStringLiteral("text"), finding.text}});
    }
    // Only the text output gets this line; the JSON list stays empty.
    if (findings.isEmpty())
        report.line(QStringLiteral("no findings"));
    report.set(QStringLiteral("findings"), list);
    // Exit status Findings when anything was found, Success otherwise.
    return report.finish(findings.isEmpty() ? Success : Findings);
}
