/*
 * Lists for the log the saved values that changed since loading, and formats them as a capped set
 * of plain-text lines. saveRecord walks savedValues, so only what a save writes is recorded.
 * Option parameters get labelled texts, and other parameters show their text as it is.
 */
#include "saverecord.h"

#include "projectmodel.h"
#include "projectsave.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"

#include <QCoreApplication>

QVector<SavedChange> saveRecord(const ProjectModel &model)
{
    QVector<SavedChange> changes;
    for (const ParameterValue &value : savedValues(model)) {
        const int index = value.number - 1;
        if (!model.isChanged(index))
            continue;
        const ParamInfo &param = model.params().at(index);
        const QString newText = QString::fromUtf8(value.text);
        // For an option parameter, the old label comes from param.value and the new label from the
        // model's current value.
        const bool labelled = valueFormOf(param) == ValueForm::Option;
        changes.append(
            SavedChange{index, param.name, model.loadedText(index), newText,
                        labelled ? labelledValueText(param, param.value) : model.loadedText(index),
                        labelled ? labelledValueText(param, model.value(index)) : newText});
    }
    return changes;
}

QStringList saveRecordLines(const QVector<SavedChange> &changes, int maxLines)
{
    QStringList lines;
    const int listed = qMin(changes.size(), maxLines);
    for (int k = 0; k < listed; ++k) {
        const SavedChange &change = changes.at(k);
        lines.append(change.name + QStringLiteral(": ") + change.oldShown + QStringLiteral(" → ") +
                     change.newShown);
    }
    // With 25 changes and maxLines 20, there are 20 change lines plus one line counting the
    // remaining 5; %n selects the plural form.
    if (changes.size() > listed)
        lines.append(QCoreApplication::translate("SaveRecord", "另有 %n 项修改", nullptr,
                                                 changes.size() - listed));
    return lines;
}
