// Drives Torvane's main window through a typical use on an X server and grabs the screen
// at each step, for the pictures of the README. The pair it opens is a copy of the
// templates in <temp>/torvane-demo, so that the log shows natural paths.
// Usage: torvane_screenshots <output dir>

#include "app/findingsdialog.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/startup.h"
#include "editor/editorpages.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Long enough for a dialog to read its folder and for every pending paint to land.
constexpr int settleMs = 800;
// A dialog that never comes would leave the program waiting for ever.
constexpr int watchdogMs = 60000;

QString g_outputDir;
bool g_failed = false;

void fail(const QString &message)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(message));
    g_failed = true;
}

// Grabs from the screen the rectangle of the window, or of the window and its dialog.
void grab(const QString &fileName, QWidget *window, QWidget *dialog = nullptr)
{
    QRect area = window->frameGeometry();
    if (dialog)
        area |= dialog->frameGeometry();
    QPixmap pixmap =
        window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (dialog && !pixmap.isNull()) {
        // No window manager draws a frame, so the dialog would melt into the window
        // behind: outline it as a thin frame would.
        QPainter painter(&pixmap);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawRect(
            dialog->frameGeometry().translated(-area.topLeft()).adjusted(-1, -1, 0, 0));
    }
    const QString path = QDir(g_outputDir).filePath(fileName);
    if (pixmap.isNull() || !pixmap.save(path, "PNG"))
        return fail(QStringLiteral("cannot write ") + path);
    std::printf("screenshots: %s (%dx%d)\n", qPrintable(path), pixmap.width(), pixmap.height());
    std::fflush(stdout);
}

// Gives the window the keyboard focus, which it does not get back by itself from a closed
// dialog when no window manager runs.
void activate(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        fail(QStringLiteral("the window cannot be made active"));
}

// Once a modal dialog of type T is up and painted, hands it to `handle`, which must close it.
template <typename T> void onNextDialog(const std::function<void(T *)> &handle)
{
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, handle] {
        QPointer<T> dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->deleteLater();
        poll->stop();
        QTimer::singleShot(settleMs, dialog, [dialog, handle] { handle(dialog); });
    });
    poll->start();
}

void pressOk(QMessageBox *box)
{
    QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
}

// Clicks a toolbar button; returns when the operation is done, its dialogs answered.
void click(MainWindow &window, const char *objectName)
{
    auto *button = window.findChild<QPushButton *>(QLatin1String(objectName));
    if (!button)
        qFatal("no button %s", objectName);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(settleMs);
}

bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// A fresh folder holding the template pair as motor.bin and motor.ini.
QString makeDemoFolder()
{
    QDir demo(QDir::temp().filePath(QStringLiteral("torvane-demo")));
    if (demo.exists() && !demo.removeRecursively())
        qFatal("cannot clear %s", qPrintable(demo.path()));
    if (!QDir().mkpath(demo.path()))
        qFatal("cannot create %s", qPrintable(demo.path()));
    const QDir templates(QCoreApplication::applicationDirPath() + QStringLiteral("/Template"));
    if (!copyFile(templates.filePath(QStringLiteral("Torvane.bin")),
                  demo.filePath(QStringLiteral("motor.bin"))) ||
        !copyFile(templates.filePath(QStringLiteral("Torvane.ini")),
                  demo.filePath(QStringLiteral("motor.ini"))))
        qFatal("cannot copy the template pair from %s", qPrintable(templates.path()));
    // A parameter file that does not belong to the image (its speed limit 9000, out of
    // range, where the image holds 3000), and one to compare with, which runs in reverse.
    QFile config(demo.filePath(QStringLiteral("motor.ini")));
    if (!config.open(QIODevice::ReadOnly))
        qFatal("cannot read the demo pair");
    const QByteArray text = config.readAll();
    QFile mismatched(demo.filePath(QStringLiteral("mismatched.ini")));
    QFile other(demo.filePath(QStringLiteral("bench-tuned.ini")));
    if (!mismatched.open(QIODevice::WriteOnly) ||
        !mismatched.write(QByteArray(text).replace("value=3000", "value=9000")) ||
        !other.open(QIODevice::WriteOnly) ||
        !other.write(QByteArray(text)
                         .replace("value=1\n", "value=2\n")
                         .replace("value=3000", "value=5200")
                         .replace("value=12.5", "value=14.75")))
        qFatal("cannot write the demo's parameter files");
    return demo.path();
}

// Answers the next message box with the button of that text.
void pressButton(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == text) {
            QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
            return;
        }
    }
    fail(QStringLiteral("no button ") + text);
    box->reject();
}

// The window as it starts, on the template pair beside it.
void showStart(MainWindow &window, const QDir &)
{
    grab(QStringLiteral("main-window.png"), &window);
}

// The first file of the pair picked: the log says which one to open next.
void showOpenProgram(MainWindow &window, const QDir &demo)
{
    const QString program = demo.filePath(QStringLiteral("motor.bin"));
    onNextDialog<QFileDialog>([program](QFileDialog *d) { selectFileAndAccept(d, program); });
    click(window, "pushButton_OpenProgram");
    grab(QStringLiteral("open-program.png"), &window);
}

// The pair complete, and the speed limit being typed next to its unit and its range.
void showEditor(MainWindow &window, const QDir &demo)
{
    const QString config = demo.filePath(QStringLiteral("motor.ini"));
    onNextDialog<QFileDialog>([config](QFileDialog *d) { selectFileAndAccept(d, config); });
    click(window, "pushButton_OpenConfig");
    if (!window.projectLoaded() || window.model()->paramCount() < 2)
        return fail(QStringLiteral("the pair in ") + demo.path() + QStringLiteral(" did not load"));
    auto *speed = qobject_cast<QLineEdit *>(window.editor()->editorsOf(1).value(0));
    if (!speed)
        return fail(QStringLiteral("the speed limit has no line edit"));
    activate(&window);
    speed->setFocus();
    speed->selectAll();
    QTest::keyClicks(speed, QStringLiteral("4500"));
    QTest::qWait(settleMs);
    grab(QStringLiteral("editor.png"), &window);
    QTest::keyClick(speed, Qt::Key_Return);
}

// Save Program: the proposed name accepted in the demo folder, then the prompt of success.
void showSaveProgram(MainWindow &window, const QDir &demo)
{
    onNextDialog<QFileDialog>([&window, demo](QFileDialog *d) {
        grab(QStringLiteral("save-program-dialog.png"), &window, d);
        const auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        selectFileAndAccept(d, demo.filePath(name ? name->text() : QString()));
        onNextDialog<QMessageBox>([&window](QMessageBox *box) {
            grab(QStringLiteral("saved.png"), &window, box);
            pressOk(box);
        });
    });
    click(window, "pushButton_SaveProgram");
    if (window.savedProgramPath().isEmpty())
        fail(QStringLiteral("the program was not saved"));
}

// Changes marked: a value typed, an option picked, and a text that is no number, with the
// counts in the status bar.
void showChanges(MainWindow &window, const QDir &)
{
    activate(&window);
    typeInto(window.editor()->editorsOf(1).value(0), QStringLiteral("5000"));
    QWidget *mode = window.editor()->editorsOf(0).value(0);
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    window.form()->tabWidget->setCurrentIndex(1);
    auto *mask = qobject_cast<QLineEdit *>(window.editor()->editorsOf(3).value(0));
    if (!mask)
        return fail(QStringLiteral("the fault mask has no line edit"));
    mask->setFocus();
    mask->selectAll();
    QTest::keyClicks(mask, QStringLiteral("0xZZ"));
    window.form()->tabWidget->setCurrentIndex(0);
    QTest::qWait(settleMs);
    grab(QStringLiteral("changes.png"), &window);
}

// The search from the keyboard: an address inside the float at 0x08007C08 typed, and Enter
// takes the focus to its field, on the other tab. The search is cleared after.
void showSearch(MainWindow &window, const QDir &)
{
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QWidget *field = QApplication::focusWidget();
    QTest::keyClicks(field, QStringLiteral("0x08007C0A"));
    QTest::keyClick(field, Qt::Key_Return);
    QTest::qWait(settleMs);
    if (QApplication::focusWidget() != window.editor()->editorsOf(2).value(0))
        return fail(QStringLiteral("Enter did not reach the overcurrent's field"));
    grab(QStringLiteral("search.png"), &window);
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// A pair that does not belong together: the changes are set aside when asked, and the
// check's findings listed.
void showFindings(MainWindow &window, const QDir &demo)
{
    const QString program = demo.filePath(QStringLiteral("motor.bin"));
    const QString mismatched = demo.filePath(QStringLiteral("mismatched.ini"));
    onNextDialog<QMessageBox>(
        [](QMessageBox *box) { pressButton(box, QStringLiteral("放弃修改")); });
    onNextDialog<QFileDialog>([program](QFileDialog *d) { selectFileAndAccept(d, program); });
    click(window, "pushButton_OpenProgram");
    onNextDialog<QFileDialog>([mismatched](QFileDialog *d) { selectFileAndAccept(d, mismatched); });
    click(window, "pushButton_OpenConfig");
    click(window, "pushButton_Findings");
    window.findingsDialog()->move(window.x() + 380, window.y() + 260);
    QTest::qWait(settleMs);
    grab(QStringLiteral("findings.png"), &window, window.findingsDialog());
    window.findingsDialog()->close();
}

// Compared with another parameter file: the values that differ, an option among them, none
// ticked yet.
void showComparison(MainWindow &window, const QDir &demo)
{
    const QString other = demo.filePath(QStringLiteral("bench-tuned.ini"));
    onNextDialog<QFileDialog>([&window, other](QFileDialog *d) {
        selectFileAndAccept(d, other);
        onNextDialog<QDialog>([&window](QDialog *compare) {
            grab(QStringLiteral("compare.png"), &window, compare);
            QMetaObject::invokeMethod(compare, "reject", Qt::QueuedConnection);
        });
    });
    click(window, "pushButton_Compare");
}

// The whole project in one table, held against that file as the reference.
void showTable(MainWindow &window, const QDir &demo)
{
    const QString other = demo.filePath(QStringLiteral("bench-tuned.ini"));
    onNextDialog<QFileDialog>([other](QFileDialog *d) { selectFileAndAccept(d, other); });
    click(window, "pushButton_Reference");
    if (!window.tableShown() || !window.reference().isSet())
        return fail(QStringLiteral("the reference was not set"));
    QTest::qWait(settleMs);
    grab(QStringLiteral("table.png"), &window);
}

// The window as `torvane --language en` starts it the first time, on the template pair, in
// place of the Chinese one.
void showEnglish(MainWindow &chinese, const QDir &)
{
    chinese.hide();
    QSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane")).clear();
    if (!applyLanguage(WindowLanguage::English))
        return fail(QStringLiteral("the English catalogue did not load"));
    MainWindow window;
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return fail(QStringLiteral("the English window was never shown"));
    activate(&window);
    QTest::qWait(settleMs);
    grab(QStringLiteral("english.png"), &window);
}

// Each step takes its pictures and leaves the window as the next one expects it.
void runTour(MainWindow &window, const QDir &demo)
{
    using Step = void (*)(MainWindow &, const QDir &);
    for (const Step step : {showStart, showOpenProgram, showEditor, showSaveProgram, showChanges,
                            showSearch, showFindings, showComparison, showTable, showEnglish}) {
        step(window, demo);
        if (g_failed)
            return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output dir>\n", argv[0]);
        return 2;
    }
    // The same toolkit set-up as runTorvane.
    prepareToolkit();
    QApplication application(argc, argv);
    applyStyle();
    // Chinese whatever the locale, Qt's own texts included, as a first start is.
    if (!applyLanguage(WindowLanguage::Chinese))
        qFatal("cannot load the Chinese translations of Qt's own texts");
    // A steady text cursor, so that a grab never depends on where the blink is.
    QApplication::setCursorFlashTime(0);
    // The tour starts on the pages and switches views itself, whatever the user chose.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane")).clear();

    g_outputDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(g_outputDir))
        qFatal("cannot create %s", qPrintable(g_outputDir));
    const QString demo = makeDemoFolder();
    // The save dialog opens in the current folder: let it show the demo pair.
    QDir::setCurrent(demo);

    QTimer::singleShot(watchdogMs, [] {
        std::fprintf(stderr, "screenshots: gave up, a step never finished\n");
        std::_Exit(1);
    });

    MainWindow window;
    window.move(0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was never shown");
    activate(&window);
    QTest::qWait(settleMs);
    runTour(window, QDir(demo));
    return g_failed ? 1 : 0;
}
