#pragma once

class QHBoxLayout;
class QMainWindow;
class QPushButton;
class QSpacerItem;
class QTabWidget;
class QTextBrowser;
class QVBoxLayout;
class QWidget;

// The fixed widget tree of the main window, built the way a form compiler would build it.
// The pointers own nothing: every widget, layout and spacer belongs to the window's tree.
class MainWindowForm
{
public:
    QWidget *mainWidget = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QVBoxLayout *verticalLayoutMain = nullptr;
    QWidget *__01horizontalWidgetTop = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *horizontalWidget = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *pushButton_NewProject = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *pushButton_OpenProgram = nullptr;
    QPushButton *pushButton_OpenConfig = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QPushButton *pushButton_SaveProgram = nullptr;
    QPushButton *pushButton_SaveConfig = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QPushButton *pushButton_AutoProgram = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QWidget *widgetBanner = nullptr;
    QWidget *__02verticalWidgetMid = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QWidget *widget_Tab = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QTabWidget *tabWidget = nullptr;
    QWidget *__03verticalWidgetBottom = nullptr;
    QVBoxLayout *verticalLayout_Info = nullptr;
    QVBoxLayout *verticalLayout_Bottom = nullptr;
    QHBoxLayout *horizontalLayout_Program = nullptr;
    QTextBrowser *textBrowser = nullptr;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
};
