/*
 * Presents a ProjectModel as a flat table with one row per parameter and one column per Column
 * value. The Reference column exists only while a reference is set, and columnAt and sectionOf
 * translate between view sections and Column values. Display text, tooltips, colours and sort keys
 * are worked out on demand from the project model, the program image and the reference. Only each
 * row's tab titles are built ahead, in setProject. Edits to the current value go through
 * ValueEdits, and the project's valueChanged signal refreshes the edited row.
 */
#include "projecttablemodel.h"

#include "rowlook.h"
#include "valueedits.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/imagevalue.h"
#include "project/projectmodel.h"
#include "project/rangecheck.h"
#include "project/reference.h"

#include <QColor>
#include <QFont>

#include <cmath>

namespace {

// columnCount and columnAt treat Tabs as the last column, so this counts every column including
// Reference; without a reference there is one fewer.
const int columnCountWithReference = int(ProjectTableModel::Column::Tabs) + 1;

// The bar colours follow a page's row: blue while changed, red while invalid. The backgrounds mark
// cells whose value is invalid or differs from the image or the reference.
const QColor changedColour(0x1e, 0x88, 0xe5);
const QColor invalidColour(0xd9, 0x53, 0x4f);
const QColor invalidBackground(0xf8, 0xd7, 0xda);
const QColor notedColour(0xd3, 0x54, 0x00);
const QColor imageDiffersBackground(0xff, 0xe0, 0xb2);
const QColor referenceDiffersBackground(0xff, 0xf5, 0x9d);

// A value the project does not hold now, as the pages would show it: a list's value with
// its label.
QString valueText(const ParamInfo &param, quint32 bits)
{
    if (valueFormOf(param) == ValueForm::Option)
        return labelledValueText(param, bits);
    return formatValue(param, bits);
}

QString imageProblemText(ImageValueProblem problem)
{
    // Each problem becomes the reason shown in brackets in the tooltip; None gives an empty
    // string.
    switch (problem) {
    case ImageValueProblem::NotEditable:
        return ProjectTableModel::tr("类型不支持");
    case ImageValueProblem::UnreadableSize:
        return ProjectTableModel::tr("sizeof 不是 1, 2 或 4");
    case ImageValueProblem::OutsideImage:
        return ProjectTableModel::tr("超出程序文件的范围");
    case ImageValueProblem::WiderThanType:
        return ProjectTableModel::tr("超出类型的范围");
    case ImageValueProblem::None:
        break;
    }
    return QString();
}

} // namespace

namespace {

using SortKey = ProjectTableModel::SortKey;

// NaN compares false with every number and would break a sort's ordering, so it sorts in the text
// group as "nan" instead.
SortKey numberKey(double number)
{
    return std::isnan(number) ? SortKey{SortKey::Text, 0, QStringLiteral("nan")}
                              : SortKey{SortKey::Number, number, QString()};
}

SortKey textKey(const QString &text)
{
    // An empty text gives the default key, the same key a missing value gets, so empty cells sort
    // together.
    return text.isEmpty() ? SortKey{} : SortKey{SortKey::Text, 0, text};
}

// A value of the parameter by its number: a float's (a list's too) as a float.
SortKey valueKey(const ParamInfo &param, quint32 bits)
{
    // A value form with no number cannot be compared, so it takes the default key.
    if (valueFormOf(param) == ValueForm::Unsupported)
        return SortKey{};
    // A float's bits are read back as the float, so the bits 0x3F800000 sort as 1.0 rather than as
    // 1065353216.
    return numberKey(isFloatType(param.type) ? double(floatFromBits(bits)) : double(bits));
}

} // namespace

ProjectTableModel::ProjectTableModel(QObject *parent) : QAbstractTableModel(parent) {}

ProjectModel *ProjectTableModel::projectModel() const
{
    return m_model;
}

void ProjectTableModel::setProject(ProjectModel *model, ValueEdits *edits)
{
    // The whole change sits inside one reset, so the proxy and the view read everything again
    // afterwards.
    beginResetModel();
    // Drops the old project's connections, so a replaced project can no longer refresh rows here.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_edits = edits;
    // Notes and tab titles belong to the old project and are cleared even when the new model is
    // null.
    m_notes.clear();
    m_tabTitles.clear();
    if (m_model) {
        // Titles are gathered by row index. A parameter listed on tabs "A" and "B" shows "A, B",
        // and numbers the model cannot map to a row are skipped.
        m_tabTitles.resize(m_model->paramCount());
        for (const TabInfo &tab : m_model->tabs()) {
            for (const qint32 number : tab.paramNumbers) {
                const int index = m_model->indexOfNumber(number);
                if (index < 0)
                    continue;
                QString &titles = m_tabTitles[index];
                if (!titles.isEmpty())
                    titles += QStringLiteral(", ");
                titles += tab.title;
            }
        }
        // Each value change repaints that one row.
        connect(m_model, &ProjectModel::valueChanged, this, &ProjectTableModel::showValue);
    }
    endResetModel();
}

void ProjectTableModel::setNotes(const QHash<int, QStringList> &notes)
{
    m_notes = notes;
    // The guard avoids building an index for row -1 when there are no rows.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void ProjectTableModel::setNotes(int index, const QStringList &notes)
{
    // An empty list removes the entry, so the row loses its noted name colour, which tests only
    // whether an entry exists.
    if (notes.isEmpty())
        m_notes.remove(index);
    else
        m_notes.insert(index, notes);
    // Notes may be stored for any index, but only rows in range are refreshed.
    if (index >= 0 && index < rowCount())
        emit dataChanged(this->index(index, 0), this->index(index, columnCount() - 1));
}

void ProjectTableModel::setReference(const Reference *reference)
{
    // Columns are inserted or removed only when going from no reference to one, or back. Replacing
    // one reference with another keeps the column. m_reference changes between begin and end, so
    // columnCount reports the new count when the end signal goes out.
    const bool wasSet = m_reference;
    const int section = int(Column::Reference);
    if (wasSet && !reference) {
        beginRemoveColumns(QModelIndex(), section, section);
        m_reference = nullptr;
        endRemoveColumns();
    } else if (!wasSet && reference) {
        beginInsertColumns(QModelIndex(), section, section);
        m_reference = reference;
        endInsertColumns();
    } else {
        m_reference = reference;
    }
    // The marks and the tooltips of every row tell the reference too.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

ProjectTableModel::Column ProjectTableModel::columnAt(int section) const
{
    // Without a reference, the section where Reference would be maps to the next enumerator, and
    // every later section shifts up by one.
    if (!m_reference && section >= int(Column::Reference))
        ++section;
    return Column(section);
}

int ProjectTableModel::sectionOf(Column column) const
{
    // This is the inverse of columnAt; a hidden Reference column has no section and gives -1.
    if (m_reference || column < Column::Reference)
        return int(column);
    return column == Column::Reference ? -1 : int(column) - 1;
}

int ProjectTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat, so valid parents have no rows; no project means no rows.
    return parent.isValid() || !m_model ? 0 : m_model->paramCount();
}

int ProjectTableModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_reference ? columnCountWithReference : columnCountWithReference - 1;
}

void ProjectTableModel::retranslate()
{
    // Headers and every cell are re-emitted, since header names, tooltips and labels are all
    // translated text.
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QVariant ProjectTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are named here; everything else gets the base class's
    // answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (columnAt(section)) {
    case Column::Number:
        return tr("编号");
    case Column::Name:
        return tr("名称");
    case Column::Variable:
        return tr("变量");
    case Column::Address:
        return tr("地址");
    case Column::Type:
        return tr("类型");
    case Column::Current:
        return tr("当前值");
    case Column::Loaded:
        return tr("载入值");
    case Column::Image:
        return tr("程序中的值");
    case Column::Reference:
        return tr("参考值");
    case Column::Range:
        return tr("范围");
    case Column::Description:
        return tr("说明");
    case Column::Tabs:
        return tr("标签页");
    }
    return QVariant();
}

QVariant ProjectTableModel::data(const QModelIndex &index, int role) const
{
    // checkIndex rejects indexes outside the current row and column counts or with a parent.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        !m_model)
        return QVariant();
    const int row = index.row();
    const Column column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case Qt::EditRole:
        if (column != Column::Current)
            return displayText(row, column);
        // A list's editor gets the raw number, and other editors get the text as the project holds
        // it.
        if (valueFormOf(m_model->params().at(row)) == ValueForm::Option)
            return m_model->value(row);
        return m_model->text(row);
    case Qt::ToolTipRole:
        return toolTip(row);
    case Qt::FontRole:
        // A changed current value is bold.
        if (column == Column::Current && m_model->isChanged(row)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        break;
    case Qt::ForegroundRole:
        // The name takes the noted colour only while the row has notes.
        if (column == Column::Name && m_notes.contains(row))
            return notedColour;
        break;
    case Qt::BackgroundRole:
        return background(row, column);
    case Qt::DecorationRole:
        // The bar of a page's row: blue while changed, red while the text is no value.
        if (column == Column::Number && m_model->isChanged(row))
            return m_model->isValid(row) ? changedColour : invalidColour;
        break;
    case Qt::TextAlignmentRole:
        if (column == Column::Number)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    default:
        break;
    }
    return QVariant();
}

QString ProjectTableModel::displayText(int row, Column column) const
{
    const ParamInfo &param = m_model->params().at(row);
    switch (column) {
    case Column::Number:
        // The number is the source row from 1, so it stays with its parameter whatever the sort.
        return QString::number(row + 1);
    case Column::Name:
        return param.name;
    case Column::Variable:
        return param.varName;
    case Column::Address:
        return addressText(param.address);
    case Column::Type:
        return param.type;
    case Column::Current:
        // An invalid text is shown as typed, since it has no option to label.
        if (valueFormOf(param) == ValueForm::Option && m_model->isValid(row))
            return labelledValueText(param, m_model->value(row));
        return m_model->text(row);
    case Column::Loaded:
        if (valueFormOf(param) == ValueForm::Option)
            return labelledValueText(param, param.value);
        return m_model->loadedText(row);
    case Column::Image: {
        const ImageValue image =
            imageValue(param, m_model->project().image, m_model->project().imageBase);
        // With no image value the cell is empty; the reason appears in the tooltip.
        return image.ok() ? valueText(param, image.bits) : QString();
    }
    case Column::Reference: {
        // This column exists only while a reference is set, so m_reference is non-null here.
        const ReferenceValue &value = m_reference->values.at(row);
        return value.present ? valueText(param, value.bits) : QString();
    }
    case Column::Range:
        return param.rangeText;
    case Column::Description:
        return param.desc;
    case Column::Tabs:
        return m_tabTitles.at(row);
    }
    return QString();
}

QVariant ProjectTableModel::background(int row, Column column) const
{
    switch (column) {
    case Column::Current:
        if (!m_model->isValid(row))
            return invalidBackground;
        break;
    case Column::Image:
        if (differsFromImage(row))
            return imageDiffersBackground;
        break;
    case Column::Reference:
        if (m_reference->differs(*m_model, row))
            return referenceDiffersBackground;
        break;
    default:
        break;
    }
    return QVariant();
}

bool ProjectTableModel::differsFromImage(int row) const
{
    const ImageValue image = imageValue(m_model->params().at(row), m_model->project().image,
                                        m_model->project().imageBase);
    // A cell differs when the image has a value and the current text is invalid or holds other
    // bits.
    return image.ok() && (!m_model->isValid(row) || image.bits != m_model->value(row));
}

QString ProjectTableModel::toolTip(int row) const
{
    const ParamInfo &param = m_model->params().at(row);
    // Notes come first, then the image value, the reference value and the warning that the
    // parameter is not saved.
    QStringList lines = m_notes.value(row);
    if (valueFormOf(param) != ValueForm::Unsupported) {
        const ImageValue image =
            imageValue(param, m_model->project().image, m_model->project().imageBase);
        lines << tr("程序中的值: %1")
                     .arg(image.ok() ? valueText(param, image.bits)
                                     : tr("无 (%1)").arg(imageProblemText(image.problem)));
    }
    if (m_reference) {
        const ReferenceValue &value = m_reference->values.at(row);
        lines << tr("参考值: %1")
                     .arg(value.present ? valueText(param, value.bits)
                                        : tr("无 (%1)").arg(value.missing));
    }
    if (!m_model->isShown(row))
        lines << tr("没有标签页列出此参数: 不会被保存");
    return rowToolTip(*m_model, row, lines);
}

Qt::ItemFlags ProjectTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the current-value cell can be edited, and only for a row isEditable allows.
    if (index.isValid() && columnAt(index.column()) == Column::Current && isEditable(index.row()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ProjectTableModel::isEditable(int row) const
{
    // A parameter that no tab lists is never saved: an edit of it would be lost unseen.
    return m_model && m_edits && m_model->isShown(row) &&
           valueFormOf(m_model->params().at(row)) != ValueForm::Unsupported;
}

bool ProjectTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        columnAt(index.column()) != Column::Current || !isEditable(index.row()))
        return false;
    const int row = index.row();
    const ParamInfo &param = m_model->params().at(row);
    // This ends any typing step already open, so the new edit starts its own step.
    m_edits->finishTyping();
    if (valueFormOf(param) == ValueForm::Option) {
        // Choosing a list option is one step and needs no clamping.
        m_edits->choose(row, value.toUInt());
        return true;
    }
    // As a page's field: the typed text is one step, the range check's correction another.
    const QString text = value.toString();
    m_edits->type(row, text);
    m_edits->finishTyping();
    // The correction is recorded only when the range check changed the text.
    const QString clamped = clampedText(param, text);
    if (clamped != text)
        m_edits->clamp(row, clamped);
    return true;
}

void ProjectTableModel::showValue(int row)
{
    // The whole row is refreshed because the marks, background and tooltip all depend on the
    // value.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

ProjectTableModel::SortKey ProjectTableModel::sortKey(int row, int section) const
{
    const ParamInfo &param = m_model->params().at(row);
    const Column column = columnAt(section);
    switch (column) {
    case Column::Number:
        // Rows sort by their source row.
        return numberKey(row);
    case Column::Address:
        return numberKey(param.address);
    case Column::Current:
        // An invalid text has no number, so it sorts with the texts.
        if (!m_model->isValid(row) || valueFormOf(param) == ValueForm::Unsupported)
            return textKey(m_model->text(row));
        return valueKey(param, m_model->value(row));
    case Column::Loaded:
        if (valueFormOf(param) == ValueForm::Unsupported)
            return textKey(m_model->loadedText(row));
        return valueKey(param, param.value);
    case Column::Image: {
        const ImageValue image =
            imageValue(param, m_model->project().image, m_model->project().imageBase);
        return image.ok() ? valueKey(param, image.bits) : SortKey{};
    }
    case Column::Reference: {
        const ReferenceValue &value = m_reference->values.at(row);
        return value.present ? valueKey(param, value.bits) : SortKey{};
    }
    case Column::Range:
        // A range sorts by its minimum; a parameter with no range text takes the default key.
        return param.rangeText.isEmpty() ? SortKey{} : numberKey(param.rangeMin);
    case Column::Name:
    case Column::Variable:
    case Column::Type:
    case Column::Description:
    case Column::Tabs:
        break;
    }
    // Names, variables, types, descriptions and tabs sort by the text they display.
    return textKey(displayText(row, column));
}
