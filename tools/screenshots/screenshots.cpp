// Drives Torvane's main window through a typical use on an X server and grabs the screen
// at each step, for the pictures of the README. The pair it opens is a copy of the
// templates in <temp>/torvane-demo, so that the log shows natural paths.
// Usage: torvane_screenshots <output dir>

#include "app/findingsdialog.h"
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
    // range, where the image holds 3000), and one to compare with.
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

void runTour(MainWindow &window, const QString &demo)
{
    grab(QStringLiteral("main-window.png"), &window);

    const QString program = QDir(demo).filePath(QStringLiteral("motor.bin"));
    const QString config = QDir(demo).filePath(QStringLiteral("motor.ini"));
    onNextDialog<QFileDialog>([program](QFileDialog *d) { selectFileAndAccept(d, program); });
    click(window, "pushButton_OpenProgram");
    grab(QStringLiteral("open-program.png"), &window);

    onNextDialog<QFileDialog>([config](QFileDialog *d) { selectFileAndAccept(d, config); });
    click(window, "pushButton_OpenConfig");
    if (!window.projectLoaded() || window.model()->paramCount() < 2)
        return fail(QStringLiteral("the pair in ") + demo + QStringLiteral(" did not load"));

    // The speed limit being typed, next to its unit and its range.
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

    // The proposed name is accepted in the demo folder, then the prompt of success shown.
    onNextDialog<QFileDialog>([&window, demo](QFileDialog *d) {
        grab(QStringLiteral("save-program-dialog.png"), &window, d);
        const auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        selectFileAndAccept(d, QDir(demo).filePath(name ? name->text() : QString()));
        onNextDialog<QMessageBox>([&window](QMessageBox *box) {
            grab(QStringLiteral("saved.png"), &window, box);
            pressOk(box);
        });
    });
    click(window, "pushButton_SaveProgram");
    if (window.savedProgramPath().isEmpty())
        fail(QStringLiteral("the program was not saved"));

    // Changes marked: a value typed, an option picked, and a text that is no number, with
    // the counts in the status bar.
    activate(&window);
    typeInto(speed, QStringLiteral("5000"));
    QWidget *mode = window.editor()->editorsOf(0).value(0);
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Down);
    window.form()->tabWidget->setCurrentIndex(1);
    auto *mask = qobject_cast<QLineEdit *>(window.editor()->editorsOf(3).value(0));
    mask->setFocus();
    mask->selectAll();
    QTest::keyClicks(mask, QStringLiteral("0xZZ"));
    window.form()->tabWidget->setCurrentIndex(0);
    QTest::qWait(settleMs);
    grab(QStringLiteral("changes.png"), &window);

    // A search by variable name: one row left, the other tab dimmed.
    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("g_speed"));
    QTest::qWait(settleMs);
    grab(QStringLiteral("search.png"), &window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // A pair that does not belong together: the changes are set aside when asked, and the
    // check's findings listed.
    const QString mismatched = QDir(demo).filePath(QStringLiteral("mismatched.ini"));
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

    // Compared with another parameter file, the values that differ ready to be taken.
    const QString other = QDir(demo).filePath(QStringLiteral("bench-tuned.ini"));
    onNextDialog<QFileDialog>([&window, other](QFileDialog *d) {
        selectFileAndAccept(d, other);
        onNextDialog<QDialog>([&window](QDialog *compare) {
            grab(QStringLiteral("compare.png"), &window, compare);
            QMetaObject::invokeMethod(compare, "reject", Qt::QueuedConnection);
        });
    });
    click(window, "pushButton_Compare");

    // The whole project in one table, held against that file as the reference.
    onNextDialog<QFileDialog>([other](QFileDialog *d) { selectFileAndAccept(d, other); });
    click(window, "pushButton_Reference");
    if (!window.tableShown() || !window.reference().isSet())
        return fail(QStringLiteral("the reference was not set"));
    QTest::qWait(settleMs);
    grab(QStringLiteral("table.png"), &window);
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
    runTour(window, demo);
    return g_failed ? 1 : 0;
}
