#pragma once

#include "params/paraminfo.h"

#include <QString>
#include <QVector>

// The parameters a word typed by a user names, as 0-based indexes: "#N" names parameter
// number N, and every word the parameters whose name or variable name it is exactly (a
// parameter may be named "#2"). None is an unknown word, more than one an ambiguous one.
QVector<int> findParameters(const QVector<ParamInfo> &params, const QString &word);
