#pragma once

#include "params/paraminfo.h"

#include <QJsonObject>
#include <QString>

// How a parameter is named in the output: by its number, its name and its variable.

// "#2 最高转速 (g_speedLimit)"
QString paramLabel(const QVector<ParamInfo> &params, int index);
// {"number": 2, "name": "最高转速", "variable": "g_speedLimit"}
QJsonObject paramJson(const QVector<ParamInfo> &params, int index);
// "0x08007c04"
QString addressText(quint32 address);
