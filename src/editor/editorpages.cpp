#include "editorpages.h"

#include "optionbox.h"
#include "parametersearch.h"
#include "rowlook.h"
#include "valueedits.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/rangecheck.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Labels show text from the parameter file as it stands: never as rich text.
QLabel *makeLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel *makeNoteLabel(QWidget *parent, const QString &text, const char *background)
{
    QLabel *label = makeLabel(parent, text);
    label->setStyleSheet(
        QStringLiteral("QLabel { padding-left: 4px; font-size:12px; color:#666666; "
                       "background-color:%1; }")
            .arg(QLatin1String(background)));
    label->setMinimumSize(50, 22);
    return label;
}

// Selects the item of the value; a value that is none of the options gets an item of its
// own, so that the box shows what a save would write. Items hold the bits their choice
// gives the parameter.
void selectValue(QComboBox *combo, const ParamInfo &param, quint32 value)
{
    int index = optionIndexOf(param, value);
    if (index < 0) {
        const QVariant data = QVariant::fromValue<quint32>(value);
        index = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < param.options.size()) {
            combo->addItem(labelledValueText(param, value), data);
            index = combo->count() - 1;
        }
    }
    combo->setCurrentIndex(index);
}

QComboBox *makeComboBox(QWidget *parent, const ParamInfo &param, quint32 value)
{
    auto *combo = new OptionBox(parent);
    combo->setStyleSheet(editorStyleSheet(combo, false, true));
    combo->setMinimumSize(100, 22);
    for (const ParamOption &option : param.options)
        combo->addItem(option.text, QVariant::fromValue<quint32>(optionBits(param, option)));
    selectValue(combo, param, value);
    return combo;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &text)
{
    auto *edit = new QLineEdit(parent);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    edit->setStyleSheet(editorStyleSheet(edit, false, true));
    edit->setMinimumSize(200, 22);
    edit->setText(text);
    return edit;
}

// A tab title from the file, shown as it stands: "&" is no shortcut marker here.
QString literalTabTitle(QString title)
{
    return title.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

EditorPages::EditorPages(QTabWidget *tabWidget, QObject *parent)
    : QObject(parent), m_tabWidget(tabWidget)
{}

void EditorPages::clear()
{
    QVector<QWidget *> pages;
    for (int i = 0; i < m_tabWidget->count(); ++i)
        pages.append(m_tabWidget->widget(i));
    // Removed from the last, the current page stays current until it goes itself, so no
    // other page is shown, polished and laid out on its way out.
    m_tabWidget->setUpdatesEnabled(false);
    for (int i = m_tabWidget->count() - 1; i >= 0; --i)
        m_tabWidget->removeTab(i);
    qDeleteAll(pages);
    m_tabWidget->setUpdatesEnabled(true);
    m_rows.clear();
    m_rowsOfParam.clear();
    m_rowOfEditor.clear();
    m_shownOnPage.clear();
    m_matchRow = -1;
    m_notes.clear();
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = nullptr;
    m_edits = nullptr;
}

void EditorPages::build(ProjectModel *model, ValueEdits *edits)
{
    clear();
    m_model = model;
    m_edits = edits;
    m_rowsOfParam.resize(model->paramCount());
    connect(model, &ProjectModel::valueChanged, this, &EditorPages::showValue);
    // New pages show every row.
    m_search = ParameterSearch();
    m_onlyChanged = false;
    const QVector<TabInfo> &tabs = model->tabs();
    m_shownOnPage.fill(0, tabs.size());
    for (int tab = 0; tab < tabs.size(); ++tab) {
        auto *page = new QScrollArea;
        page->setFrameShape(QFrame::Panel);
        page->setFrameShadow(QFrame::Sunken);
        page->setWidgetResizable(true);

        auto *content = new QWidget;
        auto *contentLayout = new QVBoxLayout(content);
        contentLayout->setContentsMargins(0, 0, 0, 0);
        contentLayout->setSpacing(0);
        contentLayout->setAlignment(Qt::AlignTop);
        auto *frame = new QFrame(content);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setFrameShadow(QFrame::Plain);
        auto *frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(0, 10, 0, 0);
        frameLayout->setSpacing(6);
        contentLayout->addWidget(frame);
        page->setWidget(content);
        page->setStyleSheet(QStringLiteral("QScrollArea{padding-right:2px;}"));
        m_tabWidget->addTab(page, literalTabTitle(tabs.at(tab).title));

        for (const qint32 number : tabs.at(tab).paramNumbers) {
            const int index = model->indexOfNumber(number);
            if (index >= 0)
                frameLayout->addWidget(makeRow(frame, index, tab));
        }
        frameLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}

QWidget *EditorPages::makeRow(QWidget *frame, int index, int page)
{
    const ParamInfo &param = m_model->params().at(index);
    auto *row = new QWidget(frame);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(-1, 5, -1, 5);

    QFrame *mark = makeMark(row);
    layout->addWidget(mark);

    QLabel *nameLabel = makeLabel(row, param.name);
    nameLabel->setMinimumSize(200, 0);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(nameLabel);

    QWidget *editor = makeEditor(row, index);
    layout->addWidget(editor);

    if (!param.desc.isEmpty())
        layout->addWidget(makeNoteLabel(row, param.desc, "lightblue"));
    if (!param.rangeText.isEmpty())
        layout->addWidget(
            makeNoteLabel(row, QLatin1Char('(') + param.rangeText + QLatin1Char(')'), "#FFCBB3"));
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_rowsOfParam[index].append(m_rows.size());
    m_rowOfEditor.insert(editor, m_rows.size());
    ++m_shownOnPage[page];
    m_rows.append(
        Row{row, nameLabel, editor, mark, index, page, ParameterSearch::searchTextOf(param)});
    const Row &built = m_rows.last();
    // Focus, the arrow keys, Escape and the undo keys are seen before the editor sees them.
    editor->installEventFilter(this);
    row->setContextMenuPolicy(Qt::CustomContextMenu);
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    const int rowNumber = m_rows.size() - 1;
    for (QWidget *target : {row, editor}) {
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, rowNumber, target](const QPoint &pos) {
                    showRowMenu(m_rows.at(rowNumber), target->mapToGlobal(pos));
                });
    }
    showMarks(built);
    return row;
}

QWidget *EditorPages::makeEditor(QWidget *row, int index)
{
    const ParamInfo &param = m_model->params().at(index);
    switch (valueFormOf(param)) {
    case ValueForm::Option: {
        QComboBox *combo = makeComboBox(row, param, m_model->value(index));
        // Any change of the current item, picked or set from code, is a choice.
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, index, combo](int item) {
                    if (m_showing)
                        return;
                    if (item < 0)
                        showValue(index);
                    else
                        m_edits->choose(index, combo->itemData(item, Qt::UserRole).toUInt());
                });
        return combo;
    }
    case ValueForm::Number: {
        QLineEdit *edit = makeLineEdit(row, m_model->text(index));
        // Typing, pasting, dropping and an input method's text come as edits and join the
        // run of typing; the field's text changed in any other way was set from code, which
        // finishes its editing at once.
        connect(edit, &QLineEdit::textEdited, this,
                [this, index](const QString &text) { m_edits->type(index, text); });
        connect(edit, &QLineEdit::textChanged, this,
                [this, index](const QString &text) { takeTextFromCode(index, text); });
        connect(edit, &QLineEdit::editingFinished, this, [this, index, edit] {
            m_edits->finishTyping();
            const QString clamped = clampedText(m_model->params().at(index), edit->text());
            if (clamped == edit->text())
                return;
            emit valueClamped(index, edit->text(), clamped);
            m_edits->clamp(index, clamped);
        });
        return edit;
    }
    case ValueForm::Unsupported:
        break;
    }
    // The editor cannot show a value of this type: the file's text, which a save keeps.
    QLineEdit *edit = makeLineEdit(row, m_model->text(index));
    edit->setReadOnly(true);
    connect(edit, &QLineEdit::textChanged, this, [this, index] {
        if (!m_showing)
            showValue(index);
    });
    return edit;
}

void EditorPages::takeTextFromCode(int index, const QString &text)
{
    if (m_showing || text == m_model->text(index))
        return;
    const QString clamped = clampedText(m_model->params().at(index), text);
    if (clamped != text)
        emit valueClamped(index, text, clamped);
    m_edits->set(index, clamped);
    // The model may already hold the bound, so that it sent no change to show.
    showValue(index);
}

bool EditorPages::eventFilter(QObject *watched, QEvent *event)
{
    const int rowNumber = m_rowOfEditor.value(watched, -1);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A line edit claims the undo keys for its own history; leaving them unclaimed lets
        // the window's undo and redo shortcuts act across fields and tabs.
        auto *key = static_cast<QKeyEvent *>(event);
        if (edit && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                     (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier))) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!edit || rowNumber < 0 || modifiers != Qt::NoModifier)
            break;
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            focusNeighbour(rowNumber, key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
        if (key->key() == Qt::Key_Escape && m_edits) {
            // The text from before this run of typing, as if it had not been typed.
            m_edits->cancelTyping();
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // However the focus came, the focused field is kept in view.
        if (rowNumber >= 0) {
            if (auto *page =
                    qobject_cast<QScrollArea *>(m_tabWidget->widget(m_rows.at(rowNumber).page)))
                page->ensureWidgetVisible(m_rows.at(rowNumber).editor);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void EditorPages::focusNeighbour(int rowNumber, int step)
{
    const int page = m_rows.at(rowNumber).page;
    for (int next = rowNumber + step; next >= 0 && next < m_rows.size(); next += step) {
        const Row &row = m_rows.at(next);
        if (row.page != page)
            return;
        if (row.shown) {
            focusRow(next);
            return;
        }
    }
}

void EditorPages::focusRow(int rowNumber)
{
    const Row &row = m_rows.at(rowNumber);
    m_tabWidget->setCurrentIndex(row.page);
    if (auto *scrollArea = qobject_cast<QScrollArea *>(m_tabWidget->widget(row.page)))
        scrollArea->ensureWidgetVisible(row.editor);
    // As Tab brings it: a line edit's text selected, to be typed over.
    row.editor->setFocus(Qt::ShortcutFocusReason);
}

void EditorPages::showValue(int index)
{
    // The widgets follow the model here; what they report meanwhile is no edit.
    const QScopedValueRollback<bool> showing(m_showing, true);
    for (const int rowNumber : qAsConst(m_rowsOfParam[index])) {
        const Row &row = m_rows.at(rowNumber);
        if (auto *combo = qobject_cast<QComboBox *>(row.editor)) {
            selectValue(combo, m_model->params().at(index), m_model->value(index));
        } else if (auto *edit = qobject_cast<QLineEdit *>(row.editor)) {
            if (edit->text() != m_model->text(index))
                edit->setText(m_model->text(index));
        }
        showMarks(row);
        // A row that stops matching stays while it has the focus, under the user's hands.
        if (m_onlyChanged)
            setRowShown(rowNumber, rowMatches(row) || row.editor->hasFocus());
    }
}

void EditorPages::showMarks(const Row &row)
{
    const bool changed = m_model->isChanged(row.index);
    const bool valid = m_model->isValid(row.index);
    showMark(row.mark, changed, valid);
    const QString sheet = editorStyleSheet(row.editor, changed, valid);
    if (row.editor->styleSheet() != sheet)
        row.editor->setStyleSheet(sheet);
    const QString toolTip = rowToolTip(*m_model, row.index, m_notes.value(row.index));
    row.editor->setToolTip(toolTip);
    row.name->setToolTip(toolTip);
}

void EditorPages::setNotes(const QHash<int, QStringList> &notes)
{
    m_notes = notes;
    for (const Row &row : qAsConst(m_rows)) {
        showNote(row.name, m_notes.contains(row.index));
        showMarks(row);
    }
}

void EditorPages::setNotes(int index, const QStringList &notes)
{
    if (notes.isEmpty())
        m_notes.remove(index);
    else
        m_notes.insert(index, notes);
    for (const int rowNumber : m_rowsOfParam.value(index)) {
        const Row &row = m_rows.at(rowNumber);
        showNote(row.name, !notes.isEmpty());
        showMarks(row);
    }
}

void EditorPages::showRowMenu(const Row &row, const QPoint &globalPos)
{
    QMenu menu;
    if (auto *edit = qobject_cast<QLineEdit *>(row.editor)) {
        // The field's own edit actions, but its undo and redo: those are the window's.
        QMenu *standard = edit->createStandardContextMenu();
        for (QAction *action : standard->actions()) {
            const QString name = action->objectName();
            if (name != QLatin1String("edit-undo") && name != QLatin1String("edit-redo"))
                menu.addAction(action);
        }
        standard->setParent(&menu);
        menu.addSeparator();
    }
    const int index = row.index;
    QAction *revert =
        menu.addAction(tr("恢复原值"), this, [this, index] { m_edits->revert(index); });
    revert->setEnabled(m_model->state(index) != m_model->loadedState(index));
    QAction *revertAll = menu.addAction(tr("全部恢复"), m_edits, &ValueEdits::revertAll);
    revertAll->setEnabled(m_model->changedCount() > 0);
    if (m_rowActions)
        m_rowActions(&menu, index);
    menu.exec(globalPos);
}

bool EditorPages::rowMatches(const Row &row) const
{
    if (m_onlyChanged && !m_model->isChanged(row.index))
        return false;
    return m_search.matches(row.searchText, m_model->params().at(row.index));
}

void EditorPages::setRowShown(int rowNumber, bool shown)
{
    Row &row = m_rows[rowNumber];
    if (row.shown == shown)
        return;
    row.shown = shown;
    row.widget->setVisible(shown);
    m_shownOnPage[row.page] += shown ? 1 : -1;
    if (!m_search.isEmpty() || m_onlyChanged)
        dimEmptyTabs();
}

void EditorPages::dimEmptyTabs()
{
    const bool filtering = !m_search.isEmpty() || m_onlyChanged;
    const bool anyShown = std::any_of(m_shownOnPage.cbegin(), m_shownOnPage.cend(),
                                      [](int shown) { return shown > 0; });
    // Only the tab is dimmed: disabling a page would restyle every widget on it. With no
    // row shown at all nothing is dimmed, so that the current tab stays.
    QTabBar *tabBar = m_tabWidget->tabBar();
    for (int page = 0; page < m_tabWidget->count(); ++page) {
        const bool enabled = !filtering || !anyShown || m_shownOnPage.at(page) > 0;
        if (tabBar->isTabEnabled(page) != enabled)
            tabBar->setTabEnabled(page, enabled);
    }
}

int EditorPages::filterRows(const QString &query, bool onlyChanged)
{
    m_search = ParameterSearch(query);
    m_onlyChanged = onlyChanged;
    m_matchRow = -1;

    QVector<QWidget *> firstOnPage(m_tabWidget->count(), nullptr);
    int shown = 0;
    for (int rowNumber = 0; rowNumber < m_rows.size(); ++rowNumber) {
        Row &row = m_rows[rowNumber];
        const bool visible = rowMatches(row);
        if (row.shown != visible) {
            row.shown = visible;
            row.widget->setVisible(visible);
            m_shownOnPage[row.page] += visible ? 1 : -1;
        }
        if (!visible)
            continue;
        ++shown;
        if (!firstOnPage[row.page])
            firstOnPage[row.page] = row.widget;
    }
    const bool filtering = !m_search.isEmpty() || onlyChanged;
    int page = -1;
    if (filtering && shown > 0) {
        const int current = m_tabWidget->currentIndex();
        page = current >= 0 && firstOnPage.at(current)
                   ? current
                   : int(std::find_if(firstOnPage.cbegin(), firstOnPage.cend(),
                                      [](QWidget *first) { return first; }) -
                         firstOnPage.cbegin());
        // The page to show comes first: dimming the current tab would otherwise show
        // another page on the way, laid out for nothing.
        m_tabWidget->setCurrentIndex(page);
    }
    dimEmptyTabs();
    if (page >= 0) {
        if (auto *scrollArea = qobject_cast<QScrollArea *>(m_tabWidget->widget(page)))
            scrollArea->ensureWidgetVisible(firstOnPage[page]);
    }
    return shown;
}

bool EditorPages::focusMatch(bool forward)
{
    const int count = m_rows.size();
    if (count == 0)
        return false;
    const int step = forward ? 1 : -1;
    int start = m_matchRow;
    if (start < 0 || start >= count)
        start = forward ? -1 : count;
    for (int k = 1; k <= count; ++k) {
        const int rowNumber = ((start + step * k) % count + count) % count;
        if (m_rows.at(rowNumber).shown) {
            m_matchRow = rowNumber;
            focusRow(rowNumber);
            return true;
        }
    }
    return false;
}

QVector<QWidget *> EditorPages::editorsOf(int index) const
{
    QVector<QWidget *> editors;
    for (const int rowNumber : m_rowsOfParam.value(index))
        editors.append(m_rows.at(rowNumber).editor);
    return editors;
}

void EditorPages::showEditor(int index)
{
    const QVector<int> rows = m_rowsOfParam.value(index);
    if (rows.isEmpty())
        return;
    setRowShown(rows.first(), true);
    m_tabWidget->tabBar()->setTabEnabled(m_rows.at(rows.first()).page, true);
    focusRow(rows.first());
}

void EditorPages::revealEditor(int index)
{
    for (const int rowNumber : m_rowsOfParam.value(index)) {
        if (m_rows.at(rowNumber).shown) {
            focusRow(rowNumber);
            return;
        }
    }
}
