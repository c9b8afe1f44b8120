#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class ProjectModel;

// The record of what a save changed, for the log: each saved parameter whose value differs
// from the loaded one.
struct SavedChange
{
    int index = -1; // 0-based in the table
    QString name;
    // The loaded value as the editor showed it, and the value the save wrote.
    QString oldText;
    QString newText;
    // The same for people: an option's value with its label, "2 (反转)".
    QString oldShown;
    QString newShown;
};

// The changed values among those a save writes (savedValues), in table order.
QVector<SavedChange> saveRecord(const ProjectModel &model);

// Plain-text log lines, "name: old → new", at most maxLines of them, then one line with
// how many more there are ("另有 12 项修改").
QStringList saveRecordLines(const QVector<SavedChange> &changes, int maxLines = 20);
