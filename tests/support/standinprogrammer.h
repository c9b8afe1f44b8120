#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A temporary desktop home for tests of the programmer hand-off. The constructor
// points XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_DATA_DIRS and XDG_CONFIG_DIRS at empty
// folders of a temporary directory, so no handler of the machine leaks in,
// DBUS_SESSION_BUS_ADDRESS at no bus, so that GIO's launch notice reaches no session,
// and TORVANE_STANDIN_RECORD at a file there. install() then makes the stand-in
// programmer (tools/standin-programmer) the handler of zentaburn: URLs the way
// scripts/standin-programmer does it for a person.
//
// GIO reads the list of desktop entries and the defaults once per process: create this,
// and install, before the first lookup, and keep it for the life of the test program.
// The entry's own file is read at each lookup, so setEntryKey() takes effect at once.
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
    // The stand-in's desktop entry, as install() writes it.
    QString desktopEntry() const;
    // Sets a key of the desktop entry, replacing its line where there is one.
    bool setEntryKey(const QByteArray &key, const QByteArray &value) const;
    // The words as an Exec value: each one quoted and escaped, "%u" left a field code.
    static QByteArray execLine(const QStringList &words);

    // The arguments the stand-in's desktop entry gives it before the URL.
    static QStringList entryArguments();

    // Where the stand-in records its arguments: TORVANE_STANDIN_RECORD.
    QString recordPath() const;
    // Removes what the stand-in recorded, before starting it again.
    void clearRecord();
    // Every argument of the stand-in's last start, once it has written them.
    std::optional<QStringList> recordedCommandLine() const;
    // What Torvane handed over at the last start: the recorded arguments after the
    // entry's own (all of them when those do not come first, so that a comparison fails).
    std::optional<QStringList> recordedArguments() const;

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    QTemporaryDir m_dir;
};
