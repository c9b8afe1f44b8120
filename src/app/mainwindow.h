#pragma once

#include "project/paircheck.h"
#include "project/reference.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class EditorPages;
class QAction;
class FindingsDialog;
class LiveFindings;
class MainWindowForm;
class ProjectModel;
class ProjectTable;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QUndoStack;
class SearchBar;
class ValueEdits;
struct Comparison;
struct FileStatus;
struct ParamInfo;
struct PairLoad;
struct ReadBackFailure;
struct Project;

// How far the user has come in choosing a pair of files: empty, "ProgramIsOpen",
// "ConfigIsOpen" or "AllIsOpen".
extern QString g_openState;

// The one window: it runs the six toolbar operations as glue between the user and the
// project model beneath it: guard, ask, call, log, prompt.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Starts on the template pair, as New Project loads it.
    explicit MainWindow(QWidget *parent = nullptr);
    // Starts on the given pair, as picking the program file, then the parameter file does.
    MainWindow(const QString &programPath, const QString &configPath, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Read-only views of the state, for the tests and the tools that drive the window.
    const MainWindowForm *form() const { return m_form; }
    bool startNewPair() const { return m_startNewPair; }
    bool isNewProject() const { return m_isNewProject; }
    bool projectLoaded() const { return m_projectLoaded; }
    QString configPath() const { return m_configPath; }
    QString programPath() const { return m_programPath; }
    QString savedProgramPath() const { return m_savedProgramPath; }
    QByteArray programData() const { return m_programData; }
    // The project last loaded, which the editor shows; null before the first load.
    const ProjectModel *model() const { return m_model; }
    EditorPages *editor() const { return m_editor; }
    QUndoStack *undoStack() const { return m_undoStack; }
    SearchBar *searchBar() const { return m_searchBar; }
    QString statusText() const;
    // What the check of the last loaded pair found.
    const QVector<Finding> &findings() const { return m_findings; }
    // Null until 检查结果 is first opened.
    FindingsDialog *findingsDialog() const { return m_findingsDialog; }
    // The whole project in one table, shown instead of the pages while 表格视图 is down.
    ProjectTable *table() const { return m_table; }
    bool tableShown() const;
    // The file the values are held against in the table; not set while none is.
    const Reference &reference() const { return m_reference; }

    // For tests: runs after a save wrote its files and before they are read back.
    void setBeforeReadBack(const std::function<void()> &hook) { m_beforeReadBack = hook; }

    void appendLog(QString message);
    QString applicationDir() const;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_OpenConfig_clicked();
    void on_pushButton_OpenProgram_clicked();
    void on_pushButton_NewProject_clicked();
    void on_pushButton_SaveConfig_clicked();
    void on_pushButton_SaveProgram_clicked();
    void on_pushButton_AutoProgram_clicked();

private:
    // What differs between Open Program and Open Config.
    // The texts are the untranslated sources, translated where they are shown.
    struct PairFileKind
    {
        QString openState;       // the state after picking this file first
        const char *alreadyOpen; // the refusal while that state lasts
        QStringList (*nameFilters)();
        const char *chosenLabel;
        const char *nextFile;
        // The file of this kind that completes a pair begun with the other file.
        QString (*partnerOf)(const QString &otherPath);
    };
    static const PairFileKind &programFile();
    static const PairFileKind &configFile();

    void setUp();
    // An undo and a redo action in the current language, in place of those before.
    void makeUndoActions();
    // Puts every text of the window in the current language, the form's included.
    void retranslate();
    void openPair(const QString &programPath, const QString &configPath);
    void acceptPairFile(QString &path, const PairFileKind &kind, const QString &chosen);
    void prompt(const QString &message);
    // The open dialog of a file of the pair, whose current path is path; the file chosen, or
    // empty text when the user cancelled.
    QString chooseExistingFile(const PairFileKind &kind, const QString &path);
    // Where a dialog about path opens: the folder of the project's file, or for the
    // templates the folder of the last pair opened (none before the first: the toolkit's).
    QString dialogFolder(const QString &path) const;
    void openPairFile(QString &path, const PairFileKind &kind);
    void startPairWith(QString &path, const PairFileKind &kind);
    // Names the pair on show, or the file that begins one, in the status bar.
    void showPair();

    void loadProject();
    bool loadParameterFile(const PairLoad &load);
    bool loadProgramFile(const PairLoad &load);
    void buildEditorTabs(const Project &project);

    bool canSave();
    bool editorValuesAreValid();
    bool passesPreflight();
    bool saveConfig();
    bool saveProgram();
    bool saveParameterFile(const QString &path);
    void logParameterFileSaved(const QString &path);
    void logCannotWrite(const QString &path, const FileStatus &status);
    // The orange detail after "地址设置错误，超出文件范围": the first parameter the image does
    // not reach.
    void logOutsideImage(const QVector<ParamInfo> &params, qint64 imageSize, quint32 imageBase);

    // Beyond the six operations: undo, the search, the marks' counts, and the questions
    // that come before work would be lost.
    void setUpEditing();
    void setUpButtons();
    void showChangeState();
    // The search: whether it found anything, and going from match to match.
    void showSearchResult(int shown);
    void goToMatch(bool forward);
    // Says for a few seconds in the status bar that the range check replaced a value.
    void noteClamp(int index, const QString &text, const QString &bound);
    static constexpr int clampNoteMilliseconds = 5000;
    // Whether values that were changed and not saved may be set aside; asks first, and
    // saves when told to. False: the user cancelled, or the save failed.
    bool mayDiscardChanges();
    // Whether the file to be flashed may be handed over; asks first when it does not hold
    // the current values. *path becomes the saved program when the user saves first.
    bool mayFlash(QString *path);

    // The check of a pair and comparing files: the findings after a load, taking values from
    // the image, comparing with another file, and proving each save by reading it back.

    // Shows what the check of the pair on show found: marks, the log line, 检查结果.
    void showFindings();
    // The findings of the live check: on the rows, in the table, counted.
    void takeFindings();
    void showFindingsCount();
    void checkAgainInLanguage();
    void showFindingsList();
    // A value changed: its findings follow it.
    void recheckFindings(int index);
    void openFindings();
    void takeValuesFromImage(const QVector<int> &indexes);
    void compareWithFile();
    QString chooseOtherFile(const QString &title);
    // Reads a file to compare with, or to pin as the reference; says why when it cannot.
    bool readOtherFile(const QString &path, Comparison *comparison, ReferenceLoad *reference);
    void addRowActions(QMenu *menu, int index);
    void logSaveRecord();
    // Logs what reading a save back found wrong and says so; true when it found nothing.
    bool provenByReadBack(const QVector<ReadBackFailure> &failures);

    // The table view and the reference: the button that swaps the table and the pages, the
    // reference's buttons and filter, and the table following the project on show.
    void setUpTable(QWidget *toolRow, QHBoxLayout *toolLayout);
    // The table's buttons in the current language.
    void retranslateTable();
    void showTable(bool shown);
    void showProjectInTable();
    void applyFilter();
    void chooseReference();
    // Pins the reference, or says why it cannot be one.
    void setReference(const ReferenceLoad &load);
    void clearReference();

    MainWindowForm *m_form;
    bool m_startNewPair = false;
    bool m_isNewProject = false;
    QString m_configPath;
    QString m_programPath;
    QString m_savedProgramPath;
    // The image as the last Save Program patched it, or as loaded.
    QByteArray m_programData;
    ProjectModel *m_model = nullptr;
    EditorPages *m_editor;
    bool m_projectLoaded = false;

    QUndoStack *m_undoStack;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
    ValueEdits *m_edits = nullptr;
    SearchBar *m_searchBar;
    QLabel *m_statusLabel;
    QLabel *m_pairLabel;
    // A HEX or S-record file was opened: the open dialog offers every program file first.
    bool m_recordFileOpened = false;
    // The values as the file that Auto Program hands over holds them.
    QVector<quint32> m_programValues;

    std::unique_ptr<LiveFindings> m_liveFindings;
    QVector<Finding> m_findings;
    FindingsDialog *m_findingsDialog = nullptr; // made when first opened
    QPushButton *m_findingsButton;
    QPushButton *m_compareButton;
    std::function<void()> m_beforeReadBack;

    ProjectTable *m_table;
    QPushButton *m_tableViewButton;
    QPushButton *m_referenceButton;
    QPushButton *m_clearReferenceButton;
    QCheckBox *m_onlyDifferentBox;
    Reference m_reference;
    // The search changed while the table was shown: the pages follow it when shown again.
    bool m_pagesFilterStale = false;
};
