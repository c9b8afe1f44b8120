#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

class ProjectModel;
class ValueEdits;
struct Reference;

// The project as a table, one row per parameter in table order: a thin adapter that owns
// nothing. It reads every value from the ProjectModel and hands edits of the current value
// to ValueEdits, so that each is one step of the window's undo stack, as an edit on the
// pages is; the pages and the table show the same model. The reference column is there
// only while a reference is set.
class ProjectTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Column
    {
        Number,
        Name,
        Variable,
        Address,
        Type,
        Current,
        Loaded,
        Image,
        Reference,
        Range,
        Description,
        Tabs,
    };

    explicit ProjectTableModel(QObject *parent = nullptr);

    // The model and the edits must outlive the table, or be replaced first; null shows none.
    void setProject(ProjectModel *model, ValueEdits *edits);
    ProjectModel *projectModel() const;
    // Notes on parameters, such as the check's findings: marked and shown in the tooltips.
    void setNotes(const QHash<int, QStringList> &notes);
    // One parameter's notes, as its value's findings change; none removes them.
    void setNotes(int index, const QStringList &notes);
    // The reference the values are held against, kept by the caller; null for none.
    void setReference(const Reference *reference);
    const Reference *reference() const { return m_reference; }
    // Says that every header and cell changed, as their texts do with the language.
    void retranslate();

    Column columnAt(int section) const;
    // The section of a column; -1 for the reference column while none is set.
    int sectionOf(Column column) const;
    // How a cell sorts: numbers (values, addresses) by their number before texts, texts
    // before empty cells.
    struct SortKey
    {
        enum Group
        {
            Number,
            Text,
            Empty
        };
        Group group = Empty;
        double number = 0;
        QString text;
    };
    SortKey sortKey(int row, int section) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The current value: a text for a number (read by the parameter's type, then the range
    // check), an option's value for a list.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void showValue(int row);
    QString displayText(int row, Column column) const;
    QVariant background(int row, Column column) const;
    QString toolTip(int row) const;
    bool isEditable(int row) const;
    bool differsFromImage(int row) const;

    QPointer<ProjectModel> m_model;
    ValueEdits *m_edits = nullptr;
    const Reference *m_reference = nullptr;
    QHash<int, QStringList> m_notes;
    // The titles of the tabs that list each parameter, gathered once per project.
    QVector<QString> m_tabTitles;
};
