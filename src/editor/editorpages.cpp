#include "editorpages.h"

#include "optionbox.h"

#include "params/valuetext.h"
#include "project/projectmodel.h"
#include "project/rangecheck.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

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
// own, so that the box shows what a save would write.
void selectValue(QComboBox *combo, quint32 value)
{
    const QVariant data = QVariant::fromValue<quint32>(value);
    int index = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        combo->addItem(QString::number(value) + QStringLiteral(" (不在选项中)"), data);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

QComboBox *makeComboBox(QWidget *parent, const ParamInfo &param, quint32 value)
{
    auto *combo = new OptionBox(parent);
    combo->setStyleSheet(QStringLiteral("QComboBox { padding-left: 4px; font-size:13px; }"));
    combo->setMinimumSize(100, 22);
    for (const ParamOption &option : param.options)
        combo->addItem(option.text, QVariant::fromValue<quint32>(option.value));
    selectValue(combo, value);
    return combo;
}

QLineEdit *makeLineEdit(QWidget *parent, const QString &text)
{
    auto *edit = new QLineEdit(parent);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    edit->setStyleSheet(QStringLiteral("QLineEdit { padding-left: 4px; font-size:13px; }"));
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
    m_editors.clear();
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = nullptr;
}

void EditorPages::build(ProjectModel *model)
{
    clear();
    m_model = model;
    m_editors.resize(model->paramCount());
    connect(model, &ProjectModel::valueChanged, this, &EditorPages::showValue);
    for (const TabInfo &tab : model->tabs()) {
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
        m_tabWidget->addTab(page, literalTabTitle(tab.title));

        for (const qint32 number : tab.paramNumbers) {
            const int index = model->indexOfNumber(number);
            if (index >= 0)
                frameLayout->addWidget(makeRow(frame, index));
        }
        frameLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}

QWidget *EditorPages::makeRow(QWidget *frame, int index)
{
    const ParamInfo &param = m_model->params().at(index);
    auto *row = new QWidget(frame);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(-1, 5, -1, 5);

    QLabel *nameLabel = makeLabel(row, param.name);
    nameLabel->setMinimumSize(200, 0);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(nameLabel);

    QWidget *editor = makeEditor(row, index);
    layout->addWidget(editor);
    m_editors[index].append(editor);

    if (!param.desc.isEmpty())
        layout->addWidget(makeNoteLabel(row, param.desc, "lightblue"));
    if (!param.rangeText.isEmpty())
        layout->addWidget(
            makeNoteLabel(row, QLatin1Char('(') + param.rangeText + QLatin1Char(')'), "#FFCBB3"));
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

QWidget *EditorPages::makeEditor(QWidget *row, int index)
{
    const ParamInfo &param = m_model->params().at(index);
    switch (valueFormOf(param)) {
    case ValueForm::Option: {
        QComboBox *combo = makeComboBox(row, param, m_model->value(index));
        connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, index, combo] {
            m_model->setValue(index, combo->currentData(Qt::UserRole).toUInt());
        });
        return combo;
    }
    case ValueForm::Number: {
        QLineEdit *edit = makeLineEdit(row, m_model->text(index));
        connect(edit, &QLineEdit::textEdited, this,
                [this, index](const QString &text) { m_model->setText(index, text); });
        connect(edit, &QLineEdit::editingFinished, this,
                [this, index, edit] { clampToRange(index, edit->text()); });
        return edit;
    }
    case ValueForm::Unsupported:
        break;
    }
    // The editor cannot show a value of this type: the file's text, which a save keeps.
    QLineEdit *edit = makeLineEdit(row, m_model->text(index));
    edit->setReadOnly(true);
    edit->setToolTip(
        QStringLiteral("不支持的类型 \"%1\": 此值保持原样, 不会被保存").arg(param.type));
    return edit;
}

void EditorPages::clampToRange(int index, const QString &text)
{
    const QString clamped = clampedText(m_model->params().at(index), text);
    if (clamped != text)
        m_model->setText(index, clamped);
}

void EditorPages::showValue(int index)
{
    for (QWidget *editor : qAsConst(m_editors[index])) {
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            selectValue(combo, m_model->value(index));
        } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            if (edit->text() != m_model->text(index))
                edit->setText(m_model->text(index));
        }
    }
}

QVector<QWidget *> EditorPages::editorsOf(int index) const
{
    QVector<QWidget *> editors;
    for (QWidget *editor : m_editors.value(index))
        editors.append(editor);
    return editors;
}

void EditorPages::showEditor(int index)
{
    const QVector<QWidget *> editors = editorsOf(index);
    if (editors.isEmpty())
        return;
    QWidget *editor = editors.first();
    for (int page = 0; page < m_tabWidget->count(); ++page) {
        auto *scrollArea = qobject_cast<QScrollArea *>(m_tabWidget->widget(page));
        if (scrollArea && scrollArea->isAncestorOf(editor)) {
            m_tabWidget->setCurrentIndex(page);
            scrollArea->ensureWidgetVisible(editor);
        }
    }
    editor->setFocus();
}
