#include "rangecheck.h"

#include "params/valuetext.h"

QString clampedText(const ParamInfo &param, const QString &text)
{
    if (param.rangeText.isEmpty())
        return text;

    double value = 0;
    if (isIntegerType(param.type)) {
        bool isNumber = false;
        value = parseNumber(text, &isNumber);
        if (!isNumber)
            return text;
    } else if (isFloatType(param.type)) {
        if (!isFloatText(text))
            return text;
        value = parseFloat(text);
    } else {
        return text;
    }

    // Both bounds are tested against the same value, so with the bounds in the wrong
    // order the upper one has the last word.
    QString result = text;
    if (value < param.rangeMin)
        result = QString::number(param.rangeMin);
    if (value > param.rangeMax)
        result = QString::number(param.rangeMax);
    return result;
}
