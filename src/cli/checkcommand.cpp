// check: loads a pair as the window does and prints what is wrong with it.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"
#include "paramtext.h"

#include "image/programimage.h"

#include <QJsonArray>

namespace {

// One thing wrong with a pair: its kind as a stable word, the parameter it concerns (-1 for
// the pair as a whole), the English message and the window's Chinese text.
struct Finding
{
    QString kind;
    int index = -1;
    QString message;
    QString text;
};

// What stopped the pair from loading, where that is its content and not a file that could
// not be read: the window refuses such a pair with the Chinese text given.
QVector<Finding> loadFindings(const PairLoad &load)
{
    const Project &project = load.project;
    const QVector<ParamInfo> &params = project.table.params;
    QVector<Finding> findings;
    if (load.problem == LoadProblem::ParamCountInvalid) {
        findings.append({QStringLiteral("param-count-invalid"), -1,
                         paramCountProblem(project.table.paramCount),
                         QStringLiteral("param_count配置错误，ini文件不完整")});
    } else if (load.problem == LoadProblem::AddressOutsideImage) {
        // The window names no parameter; every one that lies beyond the image is listed,
        // each tested by the window's own rule.
        for (int i = 0; i < params.size(); ++i) {
            if (firstParamOutsideImage({params.at(i)}, 1, project.imageBase, project.image.size()) <
                0)
                continue;
            findings.append(
                {QStringLiteral("address-outside-image"), i,
                 QStringLiteral("address %1 lies beyond the end of the image (%2 bytes)")
                     .arg(addressText(params.at(i).address))
                     .arg(project.image.size()),
                 QStringLiteral("地址设置错误，超出文件范围")});
        }
    }
    return findings;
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
    if (const auto status = line.parse(arguments, 2, 2, report))
        return *status;
    const QString programPath = line.arguments().at(0);
    const QString configPath = line.arguments().at(1);
    report.set(QStringLiteral("program"), programPath);
    report.set(QStringLiteral("config"), configPath);

    const PairLoad load = loadPair(configPath, programPath);
    report.set(QStringLiteral("loaded"), load.ok());
    if (load.problem == LoadProblem::ConfigUnreadable ||
        load.problem == LoadProblem::ProgramUnreadable) {
        report.message(loadProblemText(load));
        return report.finish(FileError);
    }
    const QVector<Finding> findings = loadFindings(load);

    const QVector<ParamInfo> &params = load.project.table.params;
    QJsonArray list;
    for (const Finding &finding : findings) {
        const QString subject =
            finding.index < 0 ? shownPath(configPath) : paramLabel(params, finding.index);
        report.line(QStringLiteral("%1: %2 [%3]").arg(subject, finding.message, finding.kind));
        list.append(QJsonObject{
            {QStringLiteral("kind"), finding.kind},
            {QStringLiteral("parameter"),
             finding.index < 0 ? QJsonValue() : QJsonValue(paramJson(params, finding.index))},
            {QStringLiteral("message"), finding.message},
            {QStringLiteral("text"), finding.text}});
    }
    if (findings.isEmpty())
        report.line(QStringLiteral("no findings"));
    report.set(QStringLiteral("findings"), list);
    return report.finish(findings.isEmpty() ? Success : Findings);
}
