#include "projectsave.h"

#include "projectmodel.h"

#include "image/programimage.h"
#include "params/valuetext.h"

namespace {

bool isSaved(const ProjectModel &model, int index)
{
    return model.isShown(index) && valueFormOf(model.params().at(index)) != ValueForm::Unsupported;
}

} // namespace

int firstInvalidValue(const ProjectModel &model)
{
    for (int i = 0; i < model.paramCount(); ++i) {
        if (isSaved(model, i) && !model.isValid(i))
            return i;
    }
    return -1;
}

QVector<ParameterValue> savedValues(const ProjectModel &model)
{
    QVector<ParameterValue> values;
    for (int i = 0; i < model.paramCount(); ++i) {
        if (const auto text = isSaved(model, i)
                                  ? writtenValueText(model.params().at(i), model.value(i))
                                  : std::nullopt)
            values.append(ParameterValue{i + 1, text->toUtf8()});
    }
    return values;
}

std::optional<QByteArray> patchedImage(const ProjectModel &model)
{
    QByteArray image = model.project().image;
    const quint32 base = model.project().imageBase;
    for (int i = 0; i < model.paramCount(); ++i) {
        if (!isSaved(model, i))
            continue;
        const ParamInfo &param = model.params().at(i);
        if (!patchValue(image, paramOffset(param.address, base), model.value(i), param.size))
            return std::nullopt;
    }
    return image;
}

bool saveParameterValues(const ProjectModel &model, const QString &path, QString *error)
{
    return writeParameterValues(path, model.project().configContent, savedValues(model), error);
}
