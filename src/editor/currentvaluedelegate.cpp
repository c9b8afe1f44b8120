/*
 * Chooses an editor for a table cell by the parameter behind it: a combo box of the parameter's
 * options for a parameter with options, and a frameless line edit otherwise. setEditorData selects
 * the item matching the cell's EditRole value, or fills in the text. setModelData writes the
 * selected item's bits or the edited text back as EditRole.
 */
#include "currentvaluedelegate.h"

#include "projecttablefilter.h"
#include "projecttablemodel.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/projectmodel.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The parameter of a cell of the table, seen through its sorting and filtering.
const ParamInfo *paramOf(const QModelIndex &index)
{
    // The view's model is either the sorting filter or the table model itself; mapping through the
    // filter gives the source row, which indexes the project's parameters.
    const auto *filter = qobject_cast<const ProjectTableFilter *>(index.model());
    const QModelIndex source = filter ? filter->mapToSource(index) : index;
    const auto *table = qobject_cast<const ProjectTableModel *>(source.model());
    // Any other model, a missing project or an invalid index gives null, and the callers then fall
    // back to the line edit.
    if (!table || !table->projectModel() || !source.isValid())
        return nullptr;
    return &table->projectModel()->params().at(source.row());
}

} // namespace

QWidget *CurrentValueDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const
{
    const ParamInfo *param = paramOf(index);
    if (!param || valueFormOf(*param) != ValueForm::Option) {
        auto *edit = new QLineEdit(parent);
        edit->setFrame(false);
        return edit;
    }
    auto *combo = new QComboBox(parent);
    // Each item holds the bits its choice gives the parameter, as on the pages.
    for (const ParamOption &entry : param->options)
        combo->addItem(entry.text, QVariant::fromValue<quint32>(optionBits(*param, entry)));
    return combo;
}

void CurrentValueDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        const ParamInfo *param = paramOf(index);
        const quint32 bits = value.toUInt();
        // A negative row means that no option gives these bits.
        int row = param ? optionIndexOf(*param, bits) : -1;
        if (row < 0) {
            // A value that is none of the options is shown as itself, never as the first.
            combo->addItem(index.data(Qt::DisplayRole).toString(), QVariant::fromValue(bits));
            // With options giving 0, 1 and 2 and a value of 7, item 3 holds 7 and becomes current,
            // so committing without a change writes 7 back.
            row = combo->count() - 1;
        }
        combo->setCurrentIndex(row);
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        edit->setText(value.toString());
    }
}

void CurrentValueDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                        const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        model->setData(index, combo->currentData(Qt::UserRole), Qt::EditRole);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
}
