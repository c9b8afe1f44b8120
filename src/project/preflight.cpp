/*
 * Gathers the saved, valid parameters whose value loading changed or which lie outside their
 * range, and describes them. preflight collects the items; preflightText and preflightKindName
 * give their text and name, and boundsOf takes from the out-of-range items the bound to write in
 * place of each value.
 */
#include "preflight.h"

#include "projectmodel.h"
#include "projectsave.h"
#include "rangecheck.h"

#include "params/valuetext.h"

QVector<PreflightItem> preflight(const ProjectModel &model)
{
    QVector<PreflightItem> items;
    for (int i = 0; i < model.paramCount(); ++i) {
        if (!isSavedParameter(model, i) || !model.isValid(i))
            continue;
        const ParamInfo &param = model.params().at(i);
        const QString text = model.text(i);
        // Load changes are reported only while the value is still the loaded one; an edited value
        // no longer carries them.
        if (!model.isChanged(i)) {
            const ValueChange change = loadChange(param);
            // A value that is none of the options is kept as loaded, not changed.
            if (change != ValueChange::None && change != ValueChange::NotAnOption)
                items.append({i, PreflightKind::ChangedByLoading, text, QString(), change});
        }
        // Only number-form parameters are range-checked; one parameter may give both items, the
        // load change first.
        if (valueFormOf(param) != ValueForm::Number)
            continue;
        // The text comes back unchanged when within range, so a different result is the bound
        // crossed.
        const QString bound = clampedText(param, text);
        if (bound != text)
            items.append({i, PreflightKind::OutOfRange, text, bound, ValueChange::None});
    }
    return items;
}

QString preflightText(const ProjectModel &model, const PreflightItem &item, Language language)
{
    const ParamInfo &param = model.params().at(item.index);
    // ChangedByLoading falls through to the value-change text after the switch.
    switch (item.kind) {
    case PreflightKind::OutOfRange:
        return outOfRangeText(param.rangeMin, param.rangeMax, item.valueText, language);
    case PreflightKind::ChangedByLoading:
        break;
    }
    return valueChangeText(item.change, param.valueText, param.type, item.valueText, language);
}

QString preflightKindName(PreflightKind kind)
{
    // Any kind other than OutOfRange gets the load-change name.
    return kind == PreflightKind::OutOfRange ? QStringLiteral("out-of-range")
                                             : QStringLiteral("value-changed-by-loading");
}

QVector<QPair<int, QString>> boundsOf(const QVector<PreflightItem> &items)
{
    QVector<QPair<int, QString>> bounds;
    for (const PreflightItem &item : items) {
        if (item.kind == PreflightKind::OutOfRange)
            bounds.append({item.index, item.boundText});
    }
    return bounds;
}
