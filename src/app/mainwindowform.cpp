/*
 * Builds the main window's fixed widget tree in three stacked bands: a top band with six icon
 * buttons in four groups and a banner on the right, a middle band holding a tab widget, and a
 * bottom band with a log browser pinned at 100 pixels high. setupUi creates each widget, layout
 * and spacer as part of the window's tree and keeps a pointer to it in the form's fields. It must
 * run before retranslateUi, which sets the title and button captions through those pointers;
 * setupUi calls it once itself, and calling it again after a language change refreshes the texts.
 */
#include "mainwindowform.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMainWindow>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Gives each toolbar button the same 60×60 minimum, 9pt font and 32×32 icon from a resource path.
// The object name is what connectSlotsByName matches slots named on_<objectName>_<signal> against,
// so renaming it would break such a connection.
QPushButton *makeToolButton(QWidget *parent, const char *objectName, const char *iconPath)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(QSize(60, 60));
    button->setStyleSheet(QStringLiteral("font: 9pt \"微软雅黑\";"));
    QIcon icon;
    // An empty QSize lets the icon take the image file's own size.
    icon.addFile(QLatin1String(iconPath), QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    return button;
}

// A 20-pixel gap between button groups; its Fixed horizontal policy keeps it from growing, unlike
// the expanding spacer before the banner.
QSpacerItem *makeGroupGap()
{
    return new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

void MainWindowForm::setupUi(QMainWindow *window)
{
    // A name the caller already set is kept; only an empty one is filled in.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    // Only the starting size; the layouts' minimums still apply when the user resizes.
    window->resize(1155, 719);

    mainWidget = new QWidget(window);
    mainWidget->setObjectName(QStringLiteral("mainWidget"));
    // Children inherit this 11pt font through the style sheet cascade; the buttons and the log set
    // their own 9pt.
    mainWidget->setStyleSheet(QStringLiteral("font: 11pt \"微软雅黑\";"));
    verticalLayout = new QVBoxLayout(mainWidget);
    // Zero spacing and margins let the three bands meet each other and the window's edges with no
    // gap.
    verticalLayout->setSpacing(0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    // This layout has no widget yet; it gets one when it is added to verticalLayout near the end.
    verticalLayoutMain = new QVBoxLayout();
    verticalLayoutMain->setObjectName(QStringLiteral("verticalLayoutMain"));

    // Top band: the six buttons in three groups, and the banner pushed to the right edge.
    __01horizontalWidgetTop = new QWidget(mainWidget);
    __01horizontalWidgetTop->setObjectName(QStringLiteral("__01horizontalWidgetTop"));
    __01horizontalWidgetTop->setMinimumSize(QSize(0, 80));
    // 16777215 is the toolkit's largest widget size, so the band has no upper limit.
    __01horizontalWidgetTop->setMaximumSize(QSize(16777215, 16777215));
    // The id selector limits the white background to this widget, so it does not cascade onto the
    // buttons inside it.
    __01horizontalWidgetTop->setStyleSheet(
        QStringLiteral("#__01horizontalWidgetTop {\n  background-color: rgb(255, 255, 255);\n}\n"));
    horizontalLayout = new QHBoxLayout(__01horizontalWidgetTop);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalWidget = new QWidget(__01horizontalWidgetTop);
    horizontalWidget->setObjectName(QStringLiteral("horizontalWidget"));
    horizontalWidget->setMinimumSize(QSize(100, 0));
    horizontalLayout_2 = new QHBoxLayout(horizontalWidget);
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    // -1 keeps the style's default margin on the top, right and bottom; only the left is set to
    // 10.
    horizontalLayout_2->setContentsMargins(10, -1, -1, -1);

    // The order of adds gives the groups: New | Open program, Open config | Save program, Save
    // config | Auto program, with a gap after the first, third and fifth button.
    pushButton_NewProject =
        makeToolButton(horizontalWidget, "pushButton_NewProject", ":/images/new.png");
    horizontalLayout_2->addWidget(pushButton_NewProject);
    horizontalSpacer = makeGroupGap();
    horizontalLayout_2->addItem(horizontalSpacer);
    pushButton_OpenProgram =
        makeToolButton(horizontalWidget, "pushButton_OpenProgram", ":/images/open.png");
    horizontalLayout_2->addWidget(pushButton_OpenProgram);
    pushButton_OpenConfig =
        makeToolButton(horizontalWidget, "pushButton_OpenConfig", ":/images/open-config.png");
    horizontalLayout_2->addWidget(pushButton_OpenConfig);
    horizontalSpacer_2 = makeGroupGap();
    horizontalLayout_2->addItem(horizontalSpacer_2);
    pushButton_SaveProgram =
        makeToolButton(horizontalWidget, "pushButton_SaveProgram", ":/images/save.png");
    horizontalLayout_2->addWidget(pushButton_SaveProgram);
    pushButton_SaveConfig =
        makeToolButton(horizontalWidget, "pushButton_SaveConfig", ":/images/save-config.png");
    horizontalLayout_2->addWidget(pushButton_SaveConfig);
    horizontalSpacer_3 = makeGroupGap();
    horizontalLayout_2->addItem(horizontalSpacer_3);
    pushButton_AutoProgram =
        makeToolButton(horizontalWidget, "pushButton_AutoProgram", ":/images/down.png");
    horizontalLayout_2->addWidget(pushButton_AutoProgram);

    horizontalLayout->addWidget(horizontalWidget);
    // The only expanding item in the band, so it takes all spare width and pushes the banner to
    // the right edge.
    horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_4);
    widgetBanner = new QWidget(__01horizontalWidgetTop);
    widgetBanner->setObjectName(QStringLiteral("widgetBanner"));
    // The banner's 500-pixel minimum, added to the buttons' widths, sets the window's minimum
    // width.
    widgetBanner->setMinimumSize(QSize(500, 80));
    // The image is drawn once, aligned right, over white, so a wider banner shows more white on
    // its left.
    widgetBanner->setStyleSheet(
        QStringLiteral("background-image: url(:/images/banner.png);\nbackground-position:right;\n"
                       "background-repeat:no-repeat;\nbackground-color:white;\n"));
    horizontalLayout->addWidget(widgetBanner);
    verticalLayoutMain->addWidget(__01horizontalWidgetTop);

    // Middle band: the editor's tab pages; it takes the height the other bands leave.
    __02verticalWidgetMid = new QWidget(mainWidget);
    __02verticalWidgetMid->setObjectName(QStringLiteral("__02verticalWidgetMid"));
    __02verticalWidgetMid->setMinimumSize(QSize(0, 60));
    verticalLayout_3 = new QVBoxLayout(__02verticalWidgetMid);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    widget_Tab = new QWidget(__02verticalWidgetMid);
    widget_Tab->setObjectName(QStringLiteral("widget_Tab"));
    verticalLayout_4 = new QVBoxLayout(widget_Tab);
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    // setupUi adds no pages; the tab widget starts empty.
    tabWidget = new QTabWidget(widget_Tab);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    // Each tab is 100 pixels wide and at least 40 high; the pane is left transparent.
    tabWidget->setStyleSheet(
        QStringLiteral("QTabBar::tab {\n width: 100px; \n min-height: 40px; \n}"
                       "\n\nQTabWidget::pane {\n  background-color: "
                       "transparent;\n}"));
    verticalLayout_4->addWidget(tabWidget);
    verticalLayout_3->addWidget(widget_Tab);
    verticalLayoutMain->addWidget(__02verticalWidgetMid);

    // Bottom band: the activity log, fixed at 100 pixels high.
    __03verticalWidgetBottom = new QWidget(mainWidget);
    __03verticalWidgetBottom->setObjectName(QStringLiteral("__03verticalWidgetBottom"));
    __03verticalWidgetBottom->setMinimumSize(QSize(0, 60));
    verticalLayout_Info = new QVBoxLayout(__03verticalWidgetBottom);
    verticalLayout_Info->setObjectName(QStringLiteral("verticalLayout_Info"));
    // Only the top margin is removed; -1 keeps the style's defaults on the other sides.
    verticalLayout_Info->setContentsMargins(-1, 0, -1, -1);
    verticalLayout_Bottom = new QVBoxLayout();
    verticalLayout_Bottom->setSpacing(4);
    verticalLayout_Bottom->setObjectName(QStringLiteral("verticalLayout_Bottom"));
    verticalLayout_Bottom->setContentsMargins(0, -1, -1, -1);
    horizontalLayout_Program = new QHBoxLayout();
    horizontalLayout_Program->setObjectName(QStringLiteral("horizontalLayout_Program"));
    textBrowser = new QTextBrowser(__03verticalWidgetBottom);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // Expanding horizontally so the log fills the band's width; vertically the fixed height below
    // governs.
    QSizePolicy logPolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    logPolicy.setHorizontalStretch(0);
    logPolicy.setVerticalStretch(0);
    logPolicy.setHeightForWidth(textBrowser->sizePolicy().hasHeightForWidth());
    textBrowser->setSizePolicy(logPolicy);
    // Equal minimum and maximum heights pin the log at 100 pixels, so window resizing goes to the
    // middle band.
    textBrowser->setMinimumSize(QSize(0, 100));
    textBrowser->setMaximumSize(QSize(16777215, 100));
    textBrowser->setStyleSheet(QStringLiteral("font: 9pt \"微软雅黑\";"));
    textBrowser->setFrameShape(QFrame::Box);
    textBrowser->setFrameShadow(QFrame::Sunken);
    horizontalLayout_Program->addWidget(textBrowser);
    verticalLayout_Bottom->addLayout(horizontalLayout_Program);
    verticalLayout_Info->addLayout(verticalLayout_Bottom);
    verticalLayoutMain->addWidget(__03verticalWidgetBottom);

    // Adding verticalLayoutMain here is what places it under mainWidget.
    verticalLayout->addLayout(verticalLayoutMain);
    // The window takes ownership of mainWidget and with it the whole tree.
    window->setCentralWidget(mainWidget);

    // Must follow construction, because retranslateUi dereferences every button pointer.
    retranslateUi(window);
    // -1 asks for no current page; the tab widget has none at this point.
    tabWidget->setCurrentIndex(-1);
    // Comes last because it matches by object name; objects named after this call are not
    // connected.
    QMetaObject::connectSlotsByName(window);
}

// All texts use the translation context "MainWindow"; the "\n" in each caption puts it on two
// lines under the icon.
void MainWindowForm::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(QCoreApplication::translate("MainWindow", "Torvane 1.0", nullptr));
    pushButton_NewProject->setText(
        QCoreApplication::translate("MainWindow", "新建\n项目", nullptr));
    pushButton_OpenProgram->setText(
        QCoreApplication::translate("MainWindow", "打开\n程序", nullptr));
    pushButton_OpenConfig->setText(
        QCoreApplication::translate("MainWindow", "打开\n参数", nullptr));
    pushButton_SaveProgram->setText(
        QCoreApplication::translate("MainWindow", "保存\n程序", nullptr));
    pushButton_SaveConfig->setText(
        QCoreApplication::translate("MainWindow", "保存\n参数", nullptr));
    pushButton_AutoProgram->setText(
        QCoreApplication::translate("MainWindow", "立即\n烧写", nullptr));
}
