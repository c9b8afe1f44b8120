#include "searchbar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent), m_field(new QLineEdit(this)), m_onlyChanged(new QCheckBox(this))
{
    setObjectName(QStringLiteral("searchBar"));
    m_field->setObjectName(QStringLiteral("lineEdit_Search"));
    m_field->setPlaceholderText(QStringLiteral("查找参数: 名称、变量、地址或说明 (Ctrl+F)"));
    m_field->setClearButtonEnabled(true);
    m_field->setMinimumWidth(320);
    m_field->installEventFilter(this);
    m_onlyChanged->setObjectName(QStringLiteral("checkBox_OnlyChanged"));
    m_onlyChanged->setText(QStringLiteral("只看已修改"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addWidget(m_field);
    layout->addWidget(m_onlyChanged);
    layout->addStretch();

    const auto changed = [this] { emit filterChanged(query(), onlyChanged()); };
    connect(m_field, &QLineEdit::textChanged, this, changed);
    connect(m_onlyChanged, &QCheckBox::toggled, this, changed);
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

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && !m_field->text().isEmpty()) {
        m_field->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
