/*
 * Moves a parameter's value between its editor widget and its stored bits, and checks the editor's
 * text before a save. Each function chooses by widget kind first (combo box, then line edit) and
 * then by the parameter's type. Any other widget leaves the value alone and passes the check.
 */
#include "editorvalue.h"

#include "params/valuetext.h"

#include <QComboBox>
#include <QLineEdit>

void readEditorValue(ParamInfo &param)
{
    if (const auto *combo = qobject_cast<QComboBox *>(param.widget)) {
        // The option's value is read from the item's user data, so the label shown in the box
        // plays no part.
        param.value = combo->currentData(Qt::UserRole).toUInt();
        return;
    }
    const auto *edit = qobject_cast<QLineEdit *>(param.widget);
    if (!edit)
        return;
    // A float is stored as its bit pattern. An integer is masked with the type's maximum, so the
    // stored value never exceeds it.
    if (isFloatType(param.type))
        param.value = floatBits(parseFloat(edit->text()));
    else if (isIntegerType(param.type))
        param.value = parseUnsigned(edit->text()) & typeMaximum(param.type);
}

bool editorValueIsValid(const ParamInfo &param)
{
    const auto *edit = qobject_cast<QLineEdit *>(param.widget);
    if (!edit)
        return true;
    if (isFloatType(param.type))
        return isFloatText(edit->text());
    if (!isIntegerType(param.type))
        return true;
    bool isNumber = false;
    // Both conditions must hold: parseNumber must report through isNumber that the text was a
    // number, and that number must be within the type's maximum.
    const quint32 number = parseNumber(edit->text(), &isNumber);
    return isNumber && number <= typeMaximum(param.type);
}

std::optional<QString> writtenValueText(const ParamInfo &param)
{
    if (qobject_cast<QComboBox *>(param.widget))
        return QString::number(param.value);
    if (qobject_cast<QLineEdit *>(param.widget) &&
        (isIntegerType(param.type) || isFloatType(param.type)))
        return formatValue(param);
    return std::nullopt;
}
