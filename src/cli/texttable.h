#pragma once

#include <QStringList>
#include <QVector>

// Rows of cells as lines of columns, each padded to its widest cell with two blanks between
// them. A wide character (Chinese, full-width forms) counts as two columns, as a terminal
// shows it, so that rows with Chinese names stay aligned.
QStringList formatTable(const QVector<QStringList> &rows);
