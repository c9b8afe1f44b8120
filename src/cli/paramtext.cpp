/*
 * Turns a parameter's position in the table into the forms the command output uses. The label and
 * the JSON object both number parameters from one. For parameters with options, the option label
 * is added, or null when no option matches.
 */
#include "paramtext.h"

#include "params/optionvalue.h"

QString paramLabel(const QVector<ParamInfo> &params, int index)
{
    const ParamInfo &param = params.at(index);
    // index is zero-based and the shown number is index + 1, so index 1 prints as "#2".
    return QStringLiteral("#%1 %2 (%3)").arg(index + 1).arg(param.name, param.varName);
}

QJsonObject paramJson(const QVector<ParamInfo> &params, int index)
{
    const ParamInfo &param = params.at(index);
    return {{QStringLiteral("number"), index + 1},
            {QStringLiteral("name"), param.name},
            {QStringLiteral("variable"), param.varName}};
}

void insertOptionLabel(QJsonObject &object, const QString &key, const ParamInfo &param,
                       quint32 bits)
{
    if (param.options.isEmpty())
        return;
    const std::optional<QString> label = optionLabel(param, bits);
    object.insert(key, label ? QJsonValue(*label) : QJsonValue());
}
