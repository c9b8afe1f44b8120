#include "editorpages.h"

#include "params/valuetext.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QLabel *makeNoteLabel(QWidget *parent, const QString &text, const char *background)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(
        QStringLiteral("QLabel { padding-left: 4px; font-size:12px; color:#666666; "
                       "background-color:%1; }")
            .arg(QLatin1String(background)));
    label->setText(text);
    label->setMinimumSize(50, 22);
    return label;
}

QComboBox *makeComboBox(QWidget *parent, const ParamInfo &param)
{
    auto *combo = new QComboBox(parent);
    combo->setStyleSheet(QStringLiteral("QComboBox { padding-left: 4px; font-size:13px; }"));
    combo->setMinimumSize(100, 22);
    for (const ParamOption &option : param.options)
        combo->addItem(option.text, QVariant::fromValue<quint32>(option.value));
    const int current = combo->findData(QVariant::fromValue<quint32>(param.value), Qt::UserRole,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0)
        combo->setCurrentIndex(current);
    return combo;
}

QLineEdit *makeLineEdit(QWidget *parent, const ParamInfo &param)
{
    auto *edit = new QLineEdit(parent);
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    edit->setStyleSheet(QStringLiteral("QLineEdit { padding-left: 4px; font-size:13px; }"));
    edit->setMinimumSize(200, 22);
    edit->setText(formatValue(param));
    return edit;
}

QWidget *makeRow(QWidget *frame, ParamInfo &param, int index, const LineEditMade &lineEditMade)
{
    auto *row = new QWidget(frame);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(-1, 5, -1, 5);

    auto *nameLabel = new QLabel(row);
    nameLabel->setMinimumSize(200, 0);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameLabel->setText(param.name);
    layout->addWidget(nameLabel);

    QWidget *editor = nullptr;
    if (!param.options.isEmpty()) {
        editor = makeComboBox(row, param);
    } else {
        QLineEdit *edit = makeLineEdit(row, param);
        lineEditMade(index, edit);
        editor = edit;
    }
    layout->addWidget(editor);
    param.widget = editor;

    if (!param.desc.isEmpty())
        layout->addWidget(makeNoteLabel(row, param.desc, "lightblue"));
    if (!param.rangeText.isEmpty())
        layout->addWidget(
            makeNoteLabel(row, QLatin1Char('(') + param.rangeText + QLatin1Char(')'), "#FFCBB3"));
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return row;
}

} // namespace

void removeEditorPages(QTabWidget *tabWidget)
{
    while (tabWidget->count() > 0) {
        QWidget *page = tabWidget->widget(0);
        tabWidget->removeTab(0);
        delete page;
    }
}

void buildEditorPages(QTabWidget *tabWidget, const QVector<TabInfo> &tabs,
                      QVector<ParamInfo> &params, const LineEditMade &lineEditMade)
{
    removeEditorPages(tabWidget);
    for (const TabInfo &tab : tabs) {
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
        tabWidget->addTab(page, tab.title);

        for (const qint32 number : tab.paramNumbers) {
            if (number < 1 || number > params.size())
                continue;
            frameLayout->addWidget(makeRow(frame, params[number - 1], number - 1, lineEditMade));
        }
        frameLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
}
