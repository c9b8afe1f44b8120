// show: every parameter of a pair, with its value in the parameter file and in the image.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"
#include "paramtext.h"
#include "texttable.h"

#include "image/crc16.h"
#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/imagevalue.h"
#include "project/projectmodel.h"

#include <QJsonArray>

namespace {

// For each parameter, the titles of the tabs that list it, in tab order, each tab once.
QVector<QStringList> tabTitles(const ProjectModel &model)
{
    // titles and lastTab are indexed by parameter index. lastTab remembers which tab last added a
    // title, so a number listed twice in one tab adds that tab's title only once.
    QVector<QStringList> titles(model.paramCount());
    QVector<int> lastTab(model.paramCount(), -1);
    const QVector<TabInfo> &tabs = model.tabs();
    for (int tab = 0; tab < tabs.size(); ++tab) {
        for (const qint32 number : tabs.at(tab).paramNumbers) {
            // Tabs list parameter numbers, not indices; a number the model does not know gives a
            // negative index and is skipped.
            const int index = model.indexOfNumber(number);
            if (index >= 0 && lastTab.at(index) != tab) {
                titles[index].append(tabs.at(tab).title);
                lastTab[index] = tab;
            }
        }
    }
    return titles;
}

QJsonArray optionsJson(const ParamInfo &param)
{
    QJsonArray options;
    for (const ParamOption &option : param.options)
        options.append(QJsonObject{{QStringLiteral("value"), qint64(option.value)},
                                   {QStringLiteral("label"), option.text}});
    return options;
}

} // namespace

int runShow(const QStringList &arguments)
{
    CommandLine line(QStringLiteral("show"),
                     QStringLiteral("Lists the parameters of a pair: number, name, variable, "
                                    "address, type, the value in the parameter file and the "
                                    "value the image holds, range and tabs."));
    line.addArgument(QStringLiteral("program"), QStringLiteral("The program image (.bin)."));
    line.addArgument(QStringLiteral("config"), QStringLiteral("Its parameter file (.ini)."));
    Report report(QStringLiteral("show"));
    // Exactly two positional arguments: the program and its parameter file.
    if (const auto status = line.parse(arguments, 2, 2, report))
        return *status;
    ExitStatus failure = FileError;
    const std::optional<Project> project =
        loadProject(line.arguments().at(0), line.arguments().at(1), report, &failure);
    if (!project)
        return report.finish(failure);

    const ProjectModel model(*project);
    const QVector<ParamInfo> &params = model.params();
    QVector<QStringList> rows{
        {QStringLiteral("No."), QStringLiteral("Name"), QStringLiteral("Variable"),
         QStringLiteral("Address"), QStringLiteral("Type"), QStringLiteral("File"),
         QStringLiteral("Image"), QStringLiteral("Range"), QStringLiteral("Tabs")}};
    const QVector<QStringList> titles = tabTitles(model);
    QJsonArray parameters;
    for (int i = 0; i < params.size(); ++i) {
        const ParamInfo &param = params.at(i);
        // Reads each parameter's bytes from the image at its address relative to imageBase. A
        // failed read leaves the Image column blank and imageValue null.
        const ImageValue bits = imageValue(param, project->image, project->imageBase);
        const std::optional<QString> inImage =
            bits.ok() ? writtenValueText(param, bits.bits) : std::optional<QString>();
        const QStringList &tabs = titles.at(i);
        rows.append({QString::number(i + 1), param.name, param.varName, addressText(param.address),
                     param.type, shownValueText(model, i),
                     inImage ? labelledValueText(param, bits.bits) : QString(), param.rangeText,
                     tabs.join(QStringLiteral(", "))});

        QJsonObject parameter = paramJson(params, i);
        parameter.insert(QStringLiteral("address"), addressText(param.address));
        parameter.insert(QStringLiteral("type"), param.type);
        parameter.insert(QStringLiteral("size"), param.size);
        // fileValue is the text as loaded from the parameter file, while the File column shows
        // shownValueText's form of it.
        parameter.insert(QStringLiteral("fileValue"), model.loadedText(i));
        insertOptionLabel(parameter, QStringLiteral("fileLabel"), param, param.value);
        parameter.insert(QStringLiteral("imageValue"),
                         inImage ? QJsonValue(*inImage) : QJsonValue());
        // imageLabel follows fileLabel's rule: present only for parameters with options, and null
        // when the image value could not be read or matches no option.
        if (inImage)
            insertOptionLabel(parameter, QStringLiteral("imageLabel"), param, bits.bits);
        else if (!param.options.isEmpty())
            parameter.insert(QStringLiteral("imageLabel"), QJsonValue());
        parameter.insert(QStringLiteral("range"), param.rangeText);
        parameter.insert(QStringLiteral("options"), optionsJson(param));
        parameter.insert(QStringLiteral("tabs"), QJsonArray::fromStringList(tabs));
        parameters.append(parameter);
    }

    // The CRC-16 covers the whole image as loaded and is shared by the text line and the JSON
    // field.
    const QString checksum = formatCrc16(crc16(project->image));
    report.line(QStringLiteral("program  %1  (%2 bytes, CRC-16 %3)")
                    .arg(shownPath(project->programPath))
                    .arg(project->image.size())
                    .arg(checksum));
    report.line(QStringLiteral("config   %1  (%2 parameters, chip series %3, base address %4)")
                    .arg(shownPath(project->configPath))
                    .arg(params.size())
                    .arg(project->table.chipSeries, addressText(project->imageBase)));
    // A blank line separates the two summary lines from the table.
    report.line(QString());
    // formatTable lays out every row at once, the header row first, so the columns can line up
    // across all rows.
    for (const QString &text : formatTable(rows))
        report.line(text);

    report.set(QStringLiteral("program"), project->programPath);
    report.set(QStringLiteral("config"), project->configPath);
    report.set(QStringLiteral("chipSeries"), project->table.chipSeries);
    report.set(QStringLiteral("baseAddress"), addressText(project->imageBase));
    report.set(QStringLiteral("imageSize"), project->image.size());
    report.set(QStringLiteral("crc16"), checksum);
    report.set(QStringLiteral("parameters"), parameters);
    return report.finish(Success);
}
