/*
 * A search field and a check box. Any change to either is reported as filterChanged with both
 * values, and Enter in the field as nextMatchRequested. The bar follows the application's focus to
 * remember the last widget outside itself before the field got the focus. An event filter on the
 * field catches Escape, clears the field and gives the focus back there. reset puts both controls
 * back while their signals are blocked, then emits filterChanged once itself.
 */
#include "searchbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_onlyChanged(new QCheckBox(this))
{
    setObjectName(QStringLiteral("searchBar"));
    m_field->setObjectName(QStringLiteral("lineEdit_Search"));
    m_field->setClearButtonEnabled(true);
    m_field->setMinimumWidth(320);
    // The filter sees Escape before the line edit does.
    m_field->installEventFilter(this);
    m_onlyChanged->setObjectName(QStringLiteral("checkBox_OnlyChanged"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_field);
    layout->addWidget(m_onlyChanged);
    layout->addStretch();

    // One handler for both controls, so every filterChanged carries the current query and toggle
    // together.
    const auto changed = [this] { emit filterChanged(query(), onlyChanged()); };
    connect(m_field, &QLineEdit::textChanged, this, changed);
    connect(m_onlyChanged, &QCheckBox::toggled, this, changed);
    connect(m_field, &QLineEdit::returnPressed, this, &SearchBar::nextMatchRequested);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Only focus coming from outside the bar counts; moving from the check box to the field
        // keeps the earlier widget. A null old, as when focus comes from no widget, is ignored.
        if (now == m_field && old && !isAncestorOf(old))
            m_focusBefore = old;
    });
    retranslate();
}

void SearchBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SearchBar::retranslate()
{
    m_field->setPlaceholderText(tr("查找参数: 名称、变量、地址或说明 (Ctrl+F, 回车/F3 下一个)"));
    m_onlyChanged->setText(tr("只看已修改"));
}

QString SearchBar::query() const
{
    return m_field->text();
}

bool SearchBar::onlyChanged() const
{
    return m_onlyChanged->isChecked();
}

void SearchBar::focusSearch()
{
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void SearchBar::reset()
{
    // Blocked, clear and setChecked emit nothing, so listeners get one filterChanged with an empty
    // query, not two.
    const QSignalBlocker blockField(m_field);
    const QSignalBlocker blockToggle(m_onlyChanged);
    m_field->clear();
    m_onlyChanged->setChecked(false);
    showNoMatch(false);
    emit filterChanged(QString(), false);
}

void SearchBar::showNoMatch(bool noMatch)
{
    const QString sheet =
        noMatch ? QStringLiteral("QLineEdit { background-color: #FFE4E1; }") : QString();
    // Restyling happens only when the sheet really changes.
    if (m_field->styleSheet() != sheet)
        m_field->setStyleSheet(sheet);
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_field->clear();
        // A remembered widget that is gone (the QPointer is null) or hidden gets no focus, and the
        // focus stays in the field.
        if (m_focusBefore && m_focusBefore->isVisible())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        // Returning true consumes Escape, so neither the field nor its parents handle it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
