// diff: two parameter files, or two images through one parameter file, parameter by
// parameter.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"
#include "paramtext.h"

#include "image/crc16.h"
#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/imagevalue.h"
#include "project/projectmodel.h"

#include <QJsonArray>

namespace {

// One side of a parameter that differs: its name, variable and value text (no value text
// where the value could not be had), and the value as people read it, an option's with its
// label.
struct Side
{
    QString name;
    QString variable;
    std::optional<QString> value;
    QString shown;
    // Kept so that the JSON carries a label key, possibly null, for each parameter with options,
    // and no label key for the rest.
    bool hasOptions = false;
    // What optionLabel gives for the bits. It is absent when no value was had, or when optionLabel
    // itself gives nothing.
    std::optional<QString> label;
};

// Builds one side from a parameter's description and its value. shown and label stay empty when
// there is no value text. For a parameter with options, shown is the labelled text made from the
// raw bits; otherwise it is the value text itself.
Side sideOf(const ParamInfo &param, const std::optional<QString> &value, quint32 bits)
{
    Side side{param.name, param.varName, value, QString(), !param.options.isEmpty(), {}};
    if (value) {
        side.shown = side.hasOptions ? labelledValueText(param, bits) : *value;
        side.label = optionLabel(param, bits);
    }
    return side;
}

// A parameter that differs, by number; a side is missing where that file has no such number.
struct Difference
{
    // One-based: the parameter's index in the table plus one.
    int number = 0;
    std::optional<Side> a;
    std::optional<Side> b;
};

QString valueText(const std::optional<Side> &side)
{
    // "(none)" marks a file without that parameter number, and "(outside)" a parameter whose value
    // could not be had, such as bytes beyond an image.
    return !side         ? QStringLiteral("(none)")
           : side->value ? side->shown
                         : QStringLiteral("(outside)");
}

QJsonValue sideJson(const std::optional<Side> &side)
{
    // A missing side is JSON null, and so is a value that could not be had. Only parameters with
    // options carry a label key.
    if (!side)
        return QJsonValue();
    QJsonObject object{
        {QStringLiteral("name"), side->name},
        {QStringLiteral("variable"), side->variable},
        {QStringLiteral("value"), side->value ? QJsonValue(*side->value) : QJsonValue()}};
    if (side->hasOptions)
        object.insert(QStringLiteral("label"),
                      side->label ? QJsonValue(*side->label) : QJsonValue());
    return object;
}

void reportDifferences(const QVector<Difference> &differences, Report &report)
{
    QJsonArray rows;
    for (const Difference &difference : differences) {
        // Every difference has at least one side. compareConfigs records only indices below one
        // file's count, and compareImages always sets both sides.
        const Side &named = difference.a ? *difference.a : *difference.b;
        QString subject =
            QStringLiteral("#%1 %2 (%3)").arg(difference.number).arg(named.name, named.variable);
        // When the two files give the same number different variables, b's name is added, as in
        // "#4 Speed (spd) / Gain (gain): 10 -> 20".
        if (difference.a && difference.b && difference.a->variable != difference.b->variable)
            subject += QStringLiteral(" / %1 (%2)").arg(difference.b->name, difference.b->variable);
        report.line(QStringLiteral("%1: %2 -> %3")
                        .arg(subject, valueText(difference.a), valueText(difference.b)));
        rows.append(QJsonObject{{QStringLiteral("number"), difference.number},
                                {QStringLiteral("a"), sideJson(difference.a)},
                                {QStringLiteral("b"), sideJson(difference.b)}});
    }
    // The text says so explicitly; the JSON array is simply empty.
    if (differences.isEmpty())
        report.line(QStringLiteral("no differences"));
    report.set(QStringLiteral("differences"), rows);
}

// Two parameter files: values as Torvane reads them, in each parameter's text form; a
// parameter differs in its value, in its variable, or by being in one file only.
QVector<Difference> compareConfigs(const Project &a, const Project &b)
{
    const ProjectModel modelA(a);
    const ProjectModel modelB(b);
    QVector<Difference> differences;
    // Walks to the end of the longer table so that parameters past the end of the shorter one
    // appear with a side missing. For 5 parameters against 7, #6 and #7 are reported as being in
    // one file only.
    const int count = qMax(modelA.paramCount(), modelB.paramCount());
    for (int i = 0; i < count; ++i) {
        Difference difference{i + 1, std::nullopt, std::nullopt};
        if (i < modelA.paramCount())
            difference.a = sideOf(modelA.params().at(i), modelA.loadedText(i), modelA.value(i));
        if (i < modelB.paramCount())
            difference.b = sideOf(modelB.params().at(i), modelB.loadedText(i), modelB.value(i));
        // Values compare as optional text, so two unreadable values count as equal, while a
        // readable value against an unreadable one differs. A changed name with the same variable
        // and value is not a difference.
        if (!difference.a || !difference.b || difference.a->variable != difference.b->variable ||
            difference.a->value != difference.b->value)
            differences.append(difference);
    }
    return differences;
}

// Two images through one parameter file: each parameter's bytes in each image, in its text
// form; none where they lie outside an image.
QVector<Difference> compareImages(const Project &config, const ProgramImage &a,
                                  const ProgramImage &b)
{
    QVector<Difference> differences;
    const QVector<ParamInfo> &params = config.table.params;
    for (int i = 0; i < params.size(); ++i) {
        const ParamInfo &param = params.at(i);
        // Reads the parameter's bits at its address relative to the image's start. When they
        // cannot be read, the value text is nothing, but the bits are still passed on to sideOf.
        const auto sideIn = [&](const ProgramImage &image) {
            const ImageValue bits = imageValue(param, image.bytes, image.startAddress);
            return sideOf(param, bits.ok() ? writtenValueText(param, bits.bits) : std::nullopt,
                          bits.bits);
        };
        const Side sideA = sideIn(a);
        const Side sideB = sideIn(b);
        // Only the value text is compared, because one parameter file describes both sides. A
        // parameter outside both images is therefore not reported.
        if (sideA.value != sideB.value)
            differences.append(Difference{i + 1, sideA, sideB});
    }
    return differences;
}

} // namespace

int runDiff(const QStringList &arguments)
{
    CommandLine line(
        QStringLiteral("diff"),
        QStringLiteral("Compares two parameter files parameter by parameter (by number: the "
                       "value, the variable, or a parameter in one file only), or with --config "
                       "two program images through that parameter file (each parameter's value "
                       "as the image's bytes hold it). Exit status 1 when they differ."));
    line.addArgument(QStringLiteral("a"), QStringLiteral("The first file."));
    line.addArgument(QStringLiteral("b"), QStringLiteral("The second file."));
    const QCommandLineOption configOption(
        QStringLiteral("config"),
        QStringLiteral("Compare two program images through this parameter file."),
        QStringLiteral("config.ini"));
    line.addOption(configOption);
    Report report(QStringLiteral("diff"));
    // Exactly two positional arguments, whether two parameter files or two images.
    if (const auto status = line.parse(arguments, 2, 2, report))
        return *status;
    const QString pathA = line.arguments().at(0);
    const QString pathB = line.arguments().at(1);
    // --config switches to image mode; its value is the parameter file read for both images.
    const bool images = line.parser().isSet(configOption);
    report.set(QStringLiteral("mode"),
               images ? QStringLiteral("images") : QStringLiteral("configs"));
    report.set(QStringLiteral("a"), pathA);
    report.set(QStringLiteral("b"), pathB);
    report.set(QStringLiteral("config"),
               images ? QJsonValue(line.parser().value(configOption)) : QJsonValue());

    QVector<Difference> differences;
    // loadParameterFile may lower this to UsageError for a file that describes no parameters.
    ExitStatus failure = FileError;
    if (images) {
        const std::optional<Project> config =
            loadParameterFile(line.parser().value(configOption), report, &failure);
        // The parameter file's base address is where a flat binary image is placed.
        const quint32 base = config ? config->table.baseAddr : 0;
        const std::optional<ProgramImage> imageA =
            config ? loadImage(pathA, base, report) : std::nullopt;
        // Each load runs only if the one before it succeeded, so the run stops at the first file
        // that fails and reports only that one.
        const std::optional<ProgramImage> imageB =
            imageA ? loadImage(pathB, base, report) : std::nullopt;
        // Once the parameter file has loaded, a later failure can only be an image that was not
        // read, so the status is FileError.
        if (!imageB)
            return report.finish(config ? FileError : failure);
        differences = compareImages(*config, *imageA, *imageB);
        // Images of any format compare by their flat bytes, as their checksums do.
        const bool same =
            imageA->startAddress == imageB->startAddress && imageA->bytes == imageB->bytes;
        const QString crcA = formatCrc16(crc16(imageA->bytes));
        const QString crcB = formatCrc16(crc16(imageB->bytes));
        report.line(QStringLiteral("CRC-16 %1 -> %2%3")
                        .arg(crcA, crcB,
                             same ? QStringLiteral(", the same bytes")
                                  : QStringLiteral(", the bytes differ")));
        report.set(QStringLiteral("crc16"),
                   QJsonObject{{QStringLiteral("a"), crcA}, {QStringLiteral("b"), crcB}});
        report.set(QStringLiteral("sameBytes"), same);
    } else {
        const std::optional<Project> configA = loadParameterFile(pathA, report, &failure);
        const std::optional<Project> configB =
            configA ? loadParameterFile(pathB, report, &failure) : std::nullopt;
        if (!configB)
            return report.finish(failure);
        differences = compareConfigs(*configA, *configB);
    }
    reportDifferences(differences, report);
    // Only parameter differences decide the status. Images whose bytes differ while every
    // parameter reads the same still give Success.
    return report.finish(differences.isEmpty() ? Success : Findings);
}
