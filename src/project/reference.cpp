/*
 * Builds a Reference from another parameter file or another image by comparing it with the project
 * and keeping the other side's value for each parameter. Both loaders run a comparison and pass it
 * to referenceOf. The parameter-file loader first refuses a file whose count or variables do not
 * match, and the image loader refuses an image from which nothing could be compared. A refusal
 * carries the empty Reference made by refused, so its path is empty and isSet is false.
 */
#include "reference.h"

#include "comparison.h"
#include "projectmodel.h"

#include "params/parameterfile.h"
#include "params/profilefile.h"

#include <QCoreApplication>

namespace {

ReferenceLoad refused(ReferenceRefusal refusal, const QString &text)
{
    return ReferenceLoad{refusal, text, Reference{}};
}

// The reference's values from what a comparison found: the values it found different, the
// project's own where it found them equal, and no value where it could not compare.
Reference referenceOf(const ProjectModel &model, const QString &path, const Comparison &comparison)
{
    // Starts from the project's own values, so a parameter the comparison lists neither as
    // differing nor as not compared shows as equal. The later loops overwrite by index, so a
    // parameter listed in both ends up as not compared.
    Reference reference{path, QVector<ReferenceValue>(model.paramCount())};
    for (int i = 0; i < model.paramCount(); ++i)
        reference.values[i] = ReferenceValue{true, model.value(i), QString()};
    for (const DifferingValue &value : comparison.differing)
        reference.values[value.index] = ReferenceValue{true, value.otherBits, QString()};
    for (const NotCompared &notCompared : comparison.notCompared)
        reference.values[notCompared.index] = ReferenceValue{false, 0, notCompared.text};
    return reference;
}

} // namespace

bool Reference::differs(const ProjectModel &model, int index) const
{
    const ReferenceValue &value = values.at(index);
    // An absent value never differs; an invalid project value counts as differing whatever its
    // bits are.
    return value.present && (!model.isValid(index) || model.value(index) != value.bits);
}

ReferenceLoad referenceFromParameterFile(const ProjectModel &model, const QString &path,
                                         const QByteArray &content)
{
    // The empty path means the table is read from content alone.
    const ParameterTable other = readParameterTable(ProfileFile(QString(), content));
    if (!other.countValid)
        return refused(
            ReferenceRefusal::CountInvalid,
            QCoreApplication::translate("Reference", "param_count配置错误，ini文件不完整"));
    if (other.params.size() != model.paramCount())
        return refused(
            ReferenceRefusal::OtherCount,
            QCoreApplication::translate("Reference", "参数个数不同: 本项目 %1 个, 参考文件 %2 个")
                .arg(model.paramCount())
                .arg(other.params.size()));
    // Parameters are matched by position: each index must have the same varName and address, and
    // the first mismatch refuses the file with that parameter's 1-based number.
    for (int i = 0; i < model.paramCount(); ++i) {
        const ParamInfo &param = model.params().at(i);
        const ParamInfo &otherParam = other.params.at(i);
        if (otherParam.varName != param.varName || otherParam.address != param.address)
            return refused(
                ReferenceRefusal::OtherVariable,
                QCoreApplication::translate("Reference",
                                            "参数 %1 (%2) 的变量不同: 本项目 %3, 参考文件 %4")
                    .arg(i + 1)
                    .arg(param.name, variableAtAddress(param), variableAtAddress(otherParam)));
    }
    return ReferenceLoad{ReferenceRefusal::None, QString(),
                         referenceOf(model, path, compareWithParameterFile(model, content))};
}

ReferenceLoad referenceFromImage(const ProjectModel &model, const QString &path,
                                 const QByteArray &image, quint32 imageBase)
{
    const Comparison comparison = compareWithImage(model, image, imageBase);
    // A project without parameters is accepted even though nothing was compared; otherwise an
    // image with zero compared values is refused.
    if (comparison.comparedCount == 0 && model.paramCount() > 0)
        return refused(
            ReferenceRefusal::NothingInImage,
            QCoreApplication::translate("Reference", "程序文件中读不到本项目的任何参数值"));
    return ReferenceLoad{ReferenceRefusal::None, QString(), referenceOf(model, path, comparison)};
}
