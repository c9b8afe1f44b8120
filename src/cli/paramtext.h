#pragma once

#include "params/paraminfo.h"

#include <QJsonObject>
#include <QString>

// How a parameter is named in the output: by its number, its name and its variable.

// "#2 最高转速 (g_speedLimit)"
QString paramLabel(const QVector<ParamInfo> &params, int index);
// {"number": 2, "name": "最高转速", "variable": "g_speedLimit"}
QJsonObject paramJson(const QVector<ParamInfo> &params, int index);
// For a parameter with options, adds key: the label of the option the value is, or null
// when it is none of them; adds nothing for a parameter without options.
void insertOptionLabel(QJsonObject &object, const QString &key, const ParamInfo &param,
                       quint32 bits);
