#include "saverecord.h"

#include "projectmodel.h"
#include "projectsave.h"

QVector<SavedChange> saveRecord(const ProjectModel &model)
{
    QVector<SavedChange> changes;
    for (const ParameterValue &value : savedValues(model)) {
        const int index = value.number - 1;
        if (model.isChanged(index))
            changes.append(SavedChange{index, model.params().at(index).name,
                                       model.loadedText(index), QString::fromUtf8(value.text)});
    }
    return changes;
}

QStringList saveRecordLines(const QVector<SavedChange> &changes, int maxLines)
{
    QStringList lines;
    const int listed = qMin(changes.size(), maxLines);
    for (int k = 0; k < listed; ++k) {
        const SavedChange &change = changes.at(k);
        lines.append(change.name + QStringLiteral(": ") + change.oldText + QStringLiteral(" → ") +
                     change.newText);
    }
    if (changes.size() > listed)
        lines.append(QStringLiteral("另有 %1 项修改").arg(changes.size() - listed));
    return lines;
}
