#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class EditorPages;
class MainWindowForm;
class ProjectModel;
struct PairLoad;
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
    explicit MainWindow(QWidget *parent = nullptr);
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

    void appendLog(QString message);
    QString applicationDir() const;

private slots:
    void on_pushButton_OpenConfig_clicked();
    void on_pushButton_OpenProgram_clicked();
    void on_pushButton_NewProject_clicked();
    void on_pushButton_SaveConfig_clicked();
    void on_pushButton_SaveProgram_clicked();
    void on_pushButton_AutoProgram_clicked();

private:
    // What differs between Open Program and Open Config.
    struct PairFileKind
    {
        QString openState;   // the state after picking this file first
        QString alreadyOpen; // the refusal while that state lasts
        QString nameFilter;
        QString chosenLabel;
        QString nextFile;
    };

    void prompt(const QString &message);
    QString chooseExistingFile(const QString &nameFilter);
    void openPairFile(QString &path, const PairFileKind &kind);
    void startPairWith(QString &path, const PairFileKind &kind);

    void loadProject();
    bool loadParameterFile(const PairLoad &load);
    bool loadProgramFile(const PairLoad &load);
    void buildEditorTabs(const Project &project);

    bool canSave();
    bool editorValuesAreValid();
    bool saveParameterFile(const QString &path);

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
};
