#pragma once

#include "paircheck.h"
#include "problemtext.h"

#include <QPair>
#include <QString>
#include <QVector>

class ProjectModel;

// What a save of the values now would write that the user has not confirmed: a value
// outside its range, however it came there (the file, another file, the image, undo), and
// a value that loading changed from its file text and that is still the one loaded. A value
// the image holds otherwise is not listed: writing the parameter file's values into the
// image is the save's ordinary work.

enum class PreflightKind
{
    OutOfRange,
    ChangedByLoading,
};

struct PreflightItem
{
    int index = -1;
    PreflightKind kind = PreflightKind::OutOfRange;
    // The value as the editor shows it and a save writes it.
    QString valueText;
    // OutOfRange: the bound the range check brings it to.
    QString boundText;
    // ChangedByLoading: how.
    ValueChange change = ValueChange::None;
};

// The items in table order; nothing for a value whose text a save refuses anyway.
QVector<PreflightItem> preflight(const ProjectModel &model);

// Why the item is listed, without the parameter's name.
QString preflightText(const ProjectModel &model, const PreflightItem &item,
                      Language language = Language::Chinese);
// "out-of-range" or "value-changed-by-loading".
QString preflightKindName(PreflightKind kind);

// The texts that bring the listed values outside their range to their bounds.
QVector<QPair<int, QString>> boundsOf(const QVector<PreflightItem> &items);
