#pragma once

#include "celltextdelegate.h"

// Edits a parameter's current value in the table as its page does: a list of the labelled
// options for a parameter with options, a line edit for a number. What the editor holds is
// handed to the table's model when the edit is committed; Escape drops it.
class CurrentValueDelegate : public CellTextDelegate
{
    Q_OBJECT

public:
    using CellTextDelegate::CellTextDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
