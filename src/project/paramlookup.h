#pragma once

#include "params/paraminfo.h"

#include <QString>
#include <QVector>

// The parameters a word typed by a user names, as 0-based indexes in table order: "#N"
// names parameter number N; any other word the parameters whose name or variable name it
// is exactly. None is an unknown word, more than one an ambiguous one.
QVector<int> findParameters(const QVector<ParamInfo> &params, const QString &word);
