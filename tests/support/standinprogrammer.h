#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A temporary desktop home for tests of the programmer hand-off. The constructor
// points XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_DATA_DIRS and XDG_CONFIG_DIRS at empty
// folders of a temporary directory, so no handler of the machine leaks in, and
// TORVANE_STANDIN_RECORD at a file there. install() then makes the stand-in
// programmer (tools/standin-programmer) the handler of zentaburn: URLs the way
// scripts/standin-programmer does it for a person.
//
// GIO reads the desktop entries once per process: create this, and install, before
// the first lookup, and keep it for the life of the test program.
class StandinProgrammer
{
public:
    StandinProgrammer();

    bool isValid() const { return m_dir.isValid(); }

    // Runs scripts/standin-programmer in the temporary home; false, with a warning
    // that says why, when that fails.
    bool install();

    // Where install() puts the stand-in; its home folder has a space in its name,
    // as a quoted Exec line must cope with one.
    QString program() const;

    // Removes what the stand-in recorded, before starting it again.
    void clearRecord();

    // The arguments of the stand-in's last start, once it has written them.
    std::optional<QStringList> recordedArguments() const;

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};
