/*
 * Compares the project's values with another parameter file or program image and sorts each
 * parameter into matched, differing or not compared. Both comparisons walk the model's parameters
 * by index: compareValue counts every compared one and records it only when it differs, while
 * addNotCompared records a reason with its translated text. readOtherFile picks the reader by the
 * ".ini" extension and builds the reference from the same bytes it compared. imageValuesDiffering
 * reads the project's own image and returns the values there that differ from the model's.
 */
#include "comparison.h"

#include "imagevalue.h"
#include "projectmodel.h"

#include "image/imagefile.h"
#include "image/imageformat.h"
#include "params/optionvalue.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"
#include "params/valuetext.h"

#include <QCoreApplication>

namespace {

QString notComparedText(NotComparedReason reason, const QString &detail)
{
    // The detail fills %1 for a different variable, a different type or a value too wide; the
    // final return is reached only for a value outside the enum.
    switch (reason) {
    case NotComparedReason::NotEditable:
        return QCoreApplication::translate("Comparison", "类型不支持, 未比较");
    case NotComparedReason::NotInOtherFile:
        return QCoreApplication::translate("Comparison", "另一文件中没有此参数");
    case NotComparedReason::OtherVariable:
        return QCoreApplication::translate("Comparison", "另一文件中此参数的变量为 %1").arg(detail);
    case NotComparedReason::OtherType:
        return QCoreApplication::translate("Comparison", "另一文件中此参数的类型为 %1").arg(detail);
    case NotComparedReason::UnreadableSize:
        return QCoreApplication::translate("Comparison", "sizeof 不是 1, 2 或 4, 无法从程序读取");
    case NotComparedReason::OutsideImage:
        return QCoreApplication::translate("Comparison", "超出另一程序文件的范围");
    case NotComparedReason::WiderThanType:
        return QCoreApplication::translate("Comparison", "程序中的值超出类型 %1").arg(detail);
    }
    return QString();
}

void addNotCompared(Comparison *comparison, int index, NotComparedReason reason,
                    const QString &detail = QString())
{
    // The raw detail is kept next to the finished message.
    comparison->notCompared.append(
        NotCompared{index, reason, detail, notComparedText(reason, detail)});
}

void compareValue(const ProjectModel &model, int index, quint32 otherBits, Comparison *comparison)
{
    // Equal values are counted too, so comparedCount includes matches as well as differences.
    ++comparison->comparedCount;
    // A model value that is not valid always counts as differing, even when its bits equal the
    // other's.
    if (model.isValid(index) && model.value(index) == otherBits)
        return;
    const ParamInfo &param = model.params().at(index);
    // The model side is shown as the editor shows it, the other side with its option label; the
    // other bits are kept raw as well.
    comparison->differing.append(DifferingValue{index, param.name, variableAtAddress(param),
                                                shownValueText(model, index),
                                                labelledValueText(param, otherBits), otherBits});
}

NotComparedReason imageReason(ImageValueProblem problem)
{
    switch (problem) {
    case ImageValueProblem::UnreadableSize:
        return NotComparedReason::UnreadableSize;
    case ImageValueProblem::OutsideImage:
        return NotComparedReason::OutsideImage;
    case ImageValueProblem::WiderThanType:
        return NotComparedReason::WiderThanType;
    // Both cases fall through to NotEditable.
    case ImageValueProblem::None:
    case ImageValueProblem::NotEditable:
        break;
    }
    return NotComparedReason::NotEditable;
}

} // namespace

Comparison compareWithParameterFile(const ProjectModel &model, const QByteArray &otherContent)
{
    Comparison comparison;
    const ParameterTable other = readParameterTable(ProfileFile(QString(), otherContent));
    // When the other file's parameter count cannot be trusted, the comparison is only flagged and
    // no parameter is examined.
    if (!other.countValid) {
        comparison.countValid = false;
        return comparison;
    }
    // Parameters are paired by position, not by name. The checks run in order: unsupported,
    // missing from the other file, another variable, another type; only a parameter passing all
    // four has its value compared. For example, if the other file's parameter 5 names another
    // variable, parameter 5 is recorded with that variable's name as its detail.
    for (int i = 0; i < model.paramCount(); ++i) {
        const ParamInfo &param = model.params().at(i);
        if (valueFormOf(param) == ValueForm::Unsupported) {
            addNotCompared(&comparison, i, NotComparedReason::NotEditable);
        } else if (i >= other.params.size()) {
            addNotCompared(&comparison, i, NotComparedReason::NotInOtherFile);
        } else if (other.params.at(i).varName != param.varName) {
            addNotCompared(&comparison, i, NotComparedReason::OtherVariable,
                           other.params.at(i).varName);
        } else if (other.params.at(i).type != param.type) {
            addNotCompared(&comparison, i, NotComparedReason::OtherType, other.params.at(i).type);
        } else {
            compareValue(model, i, other.params.at(i).value, &comparison);
        }
    }
    return comparison;
}

Comparison compareWithImage(const ProjectModel &model, const QByteArray &otherImage,
                            quint32 imageBase)
{
    Comparison comparison;
    for (int i = 0; i < model.paramCount(); ++i) {
        const ParamInfo &param = model.params().at(i);
        // A value that cannot be read records the reason; only a value too wide for its type
        // carries the model's type as its detail.
        const ImageValue value = imageValue(param, otherImage, imageBase);
        if (value.ok())
            compareValue(model, i, value.bits, &comparison);
        else
            addNotCompared(&comparison, i, imageReason(value.problem),
                           value.problem == ImageValueProblem::WiderThanType ? param.type
                                                                             : QString());
    }
    return comparison;
}

OtherFileRead readOtherFile(const ProjectModel &model, const QString &path)
{
    OtherFileRead read;
    // The extension is matched without regard to case; anything else is read as a program image,
    // in the format its path names and with the project's base address.
    if (path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive)) {
        const FileContent file = readParameterFileBytes(path);
        read.status = file.status;
        // Comparison and reference are built only after a successful read; otherwise the status
        // alone, and for an image its error, tell the caller why.
        if (read.ok()) {
            read.comparison = compareWithParameterFile(model, file.bytes);
            read.reference = referenceFromParameterFile(model, path, file.bytes);
        }
        return read;
    }
    const ProgramFile image =
        readProgramFile(path, imageFormatOf(path), model.project().table.baseAddr);
    read.status = image.status;
    read.imageError = image.error;
    if (read.ok()) {
        const QByteArray &bytes = image.image.bytes;
        // The image's own start address is used, not the project's base address.
        read.comparison = compareWithImage(model, bytes, image.image.startAddress);
        read.reference = referenceFromImage(model, path, bytes, image.image.startAddress);
    }
    return read;
}

QVector<QPair<int, quint32>> imageValuesDiffering(const ProjectModel &model,
                                                  const QVector<int> &indexes)
{
    QVector<QPair<int, quint32>> values;
    for (const int index : indexes) {
        // The project's own image and its base are read, not another file's.
        const ImageValue image =
            imageValue(model.params().at(index), model.project().image, model.project().imageBase);
        // Unreadable values are skipped, and only differing ones are returned, each paired with
        // its index.
        if (image.ok() && image.bits != model.value(index))
            values.append({index, image.bits});
    }
    return values;
}

QString variableAtAddress(const ParamInfo &param)
{
    // For example, a variable speed at 0x8007C04 gives "speed@0x08007c04".
    return param.varName + QLatin1Char('@') + addressText(param.address);
}
