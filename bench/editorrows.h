#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

// The editor rows beneath widget, counted by the editors they hold: a combo box or a line
// edit each.
inline int editorRowCount(const QWidget *widget)
{
    return widget->findChildren<QComboBox *>().size() + widget->findChildren<QLineEdit *>().size();
}
