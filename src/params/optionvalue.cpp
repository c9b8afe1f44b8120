/*
 * Matches a parameter's stored bits against its option list and turns a value into its written
 * text, with the matching option's label appended for option parameters.
 */
#include "optionvalue.h"

#include "valuetext.h"

#include <QCoreApplication>

int optionIndexOf(const ParamInfo &param, quint32 bits)
{
    const bool isFloat = isFloatType(param.type);
    const float number = floatFromBits(bits);
    for (int i = 0; i < param.options.size(); ++i) {
        const quint32 value = param.options.at(i).value;
        // A float's bits are decoded and compared as a number with the option's unsigned value, so
        // the bits of 2.0f match option 2; other types compare the bits directly. When options
        // repeat a value, the first one wins.
        if (isFloat ? double(number) == double(value) : bits == value)
            return i;
    }
    return -1;
}

quint32 optionBits(const ParamInfo &param, const ParamOption &option)
{
    return isFloatType(param.type) ? floatBits(float(option.value)) : option.value;
}

std::optional<QString> optionLabel(const ParamInfo &param, quint32 bits)
{
    const int index = optionIndexOf(param, bits);
    if (index < 0)
        return std::nullopt;
    return param.options.at(index).text;
}

QString labelledValueText(const ParamInfo &param, quint32 bits)
{
    const QString text = writtenValueText(param, bits).value_or(QString());
    if (valueFormOf(param) != ValueForm::Option)
        return text;
    const QString label =
        optionLabel(param, bits).value_or(QCoreApplication::translate("OptionValue", "不在选项中"));
    return text + QStringLiteral(" (") + label + QLatin1Char(')');
}
