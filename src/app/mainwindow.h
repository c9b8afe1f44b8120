#pragma once

#include "params/paraminfo.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QVector>

class MainWindowForm;
class QLineEdit;

// How far the user has come in choosing a pair of files: empty, "ProgramIsOpen",
// "ConfigIsOpen" or "AllIsOpen".
extern QString g_openState;

// The one window: it owns the project's state and runs the six toolbar operations.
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
    const QVector<ParamInfo> &params() const { return m_params; }
    const QVector<TabInfo> &tabs() const { return m_tabs; }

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
    bool loadParameterFile();
    bool loadProgramFile();
    void buildEditorTabs();
    void clampToRange(int index, QLineEdit *edit);

    bool canSave();
    bool editorValuesAreValid();
    void readEditorValue(int index);
    bool saveParameterFile(const QString &path);

    MainWindowForm *m_form;
    bool m_startNewPair = false;
    bool m_isNewProject = false;
    QString m_configPath;
    QString m_programPath;
    QString m_savedProgramPath;
    QByteArray m_programData;
    QString m_chipSeries;
    qint32 m_paramCount = 0;
    quint32 m_baseAddr = 0;
    QVector<ParamInfo> m_params;
    QVector<TabInfo> m_tabs;
    bool m_projectLoaded = false;
};
