#include "paramtext.h"

QString paramLabel(const QVector<ParamInfo> &params, int index)
{
    const ParamInfo &param = params.at(index);
    return QStringLiteral("#%1 %2 (%3)").arg(index + 1).arg(param.name, param.varName);
}

QJsonObject paramJson(const QVector<ParamInfo> &params, int index)
{
    const ParamInfo &param = params.at(index);
    return {{QStringLiteral("number"), index + 1},
            {QStringLiteral("name"), param.name},
            {QStringLiteral("variable"), param.varName}};
}

QString addressText(quint32 address)
{
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}
