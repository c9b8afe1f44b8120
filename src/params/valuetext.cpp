/*
 * Converts parameter values between text and the 32-bit bits they are stored as, for parameter
 * files and the editor. Reading goes from parseNumber, which picks the base from a "0x" prefix, to
 * toUnsigned, which reads short plain digit runs itself and leaves the rest to QString::toUInt;
 * readValue then masks the number to the type's width and reports whether it fitted. Writing goes
 * through formatValue and formatFloat, and writtenValueText picks between them by valueFormOf. A
 * float travels as its bit pattern through floatBits and floatFromBits, so every value fits one
 * quint32.
 */
#include "valuetext.h"

#include "optionvalue.h"

#include <charconv>
#include <cstring>

quint32 toUnsigned(QStringView text, int base, bool *ok)
{
    // Few enough plain digits cannot overflow 32 bits: the common case, read without the
    // locale machinery behind QString::toUInt.
    QStringView digits = text;
    // The prefix is dropped only when something follows it; a bare "0x" keeps its "x", fails the
    // digit loop and goes to Qt.
    if (base == 16 && digits.size() > 2 && digits.at(0) == QLatin1Char('0') &&
        (digits.at(1) == QLatin1Char('x') || digits.at(1) == QLatin1Char('X')))
        digits = digits.mid(2);
    // Eight hex digits top out at 0xFFFFFFFF and nine decimal digits at 999,999,999, so neither
    // can overflow; ten decimal digits might, so they go to Qt.
    const int maxDigits = base == 16 ? 8 : 9;
    if (!digits.isEmpty() && digits.size() <= maxDigits) {
        quint32 value = 0;
        bool plain = true;
        for (const QChar c : digits) {
            const ushort u = c.unicode();
            // Letters count as digits only in base 16; any other character, such as a blank, a
            // sign or a non-ASCII one, is -1.
            const int digit = u >= '0' && u <= '9'                 ? u - '0'
                              : base == 16 && u >= 'a' && u <= 'f' ? u - 'a' + 10
                              : base == 16 && u >= 'A' && u <= 'F' ? u - 'A' + 10
                                                                   : -1;
            // One unexpected character sends the whole original text to Qt, which also deals with
            // the blanks around a number.
            if (digit < 0) {
                plain = false;
                break;
            }
            // For example, "7c04" in base 16 builds 7, 124, 1984 and 31748.
            value = value * base + digit;
        }
        if (plain) {
            if (ok)
                *ok = true;
            return value;
        }
    }
    bool converted = false;
    // The full text goes to Qt, not the stripped digits, so blanks and the prefix are judged
    // there.
    const quint32 value = text.toString().toUInt(&converted, base);
    if (ok)
        *ok = converted;
    // A failed conversion always gives 0, whatever toUInt returned.
    return converted ? value : 0;
}

quint32 parseNumber(const QString &text, bool *ok)
{
    // A "0x" or "0X" after optional blanks makes the number hexadecimal.
    int start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    // Blanks are skipped only to find the prefix: toUnsigned still gets them, so " 0x10" fails the
    // fast loop and Qt reads it. Fewer than two characters after the blanks never compare equal,
    // so they read as decimal.
    const bool hex = text.midRef(start, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0;
    return toUnsigned(text, hex ? 16 : 10, ok);
}

quint32 parseUnsigned(const QString &text)
{
    // With no verdict requested, text that is no number still comes back as 0.
    return parseNumber(text, nullptr);
}

float parseFloat(const QString &text)
{
    return text.toFloat();
}

bool isFloatText(const QString &text)
{
    // toFloat refuses a magnitude beyond the single range, which would otherwise be
    // saved as infinity; NaN is no value a parameter can take.
    bool fits = false;
    const float number = text.toFloat(&fits);
    return fits && !qIsNaN(number);
}

quint32 floatBits(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatFromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

namespace {

// The float form parameter files have always used: three decimals, trailing zeros removed,
// and one zero kept after the point.
QString threeDecimals(float value)
{
    // For example, 12.5 gives "12.500" and then "12.5"; 3 gives "3.000", then "3.", then "3.0";
    // 0.0004 ends as "0.0", which does not read back, so formatFloat looks further.
    QString text = QString::number(static_cast<double>(value), 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.append(QLatin1Char('0'));
    return text;
}

bool readsBackAs(const QString &text, float value)
{
    // Bits are compared rather than floats, so the two signed zeros count as different.
    return floatBits(parseFloat(text)) == floatBits(value);
}

// The shortest fixed-point text that reads back as the same single-precision number. The
// longest is that of the smallest subnormal number: "0.", 44 zeros and "1".
QString shortestFixedText(float value)
{
    char buffer[64];
    // to_chars in fixed format without a precision gives the shortest digits that round-trip; even
    // with a minus sign the longest, 48 characters, fits the buffer.
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

} // namespace

QString formatFloat(float value)
{
    const QString text = threeDecimals(value);
    // Infinity and NaN keep Qt's text; a finite value keeps the three-decimal form whenever it
    // reads back.
    if (!qIsFinite(value) || readsBackAs(text, value))
        return text;
    QString fixed = shortestFixedText(value);
    // A shortest form with no decimal point gets ".0", so the text still looks like a float.
    if (!fixed.contains(QLatin1Char('.')))
        fixed.append(QStringLiteral(".0"));
    return fixed;
}

QString formatValue(const ParamInfo &param, quint32 value)
{
    if (isFloatType(param.type))
        return formatFloat(floatFromBits(value));
    const quint32 maximum = typeMaximum(param.type);
    // Floats were handled above, so a maximum of 0 means a type that is none of the four.
    if (maximum == 0)
        return QString();
    value &= maximum;
    if (param.hexDisplay != 1)
        return QString::number(value);
    // The width follows the type: for example, 0x1A in a uint16_t becomes "0x001a".
    const int digits = maximum == 0xFF ? 2 : maximum == 0xFFFF ? 4 : 8;
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString formatValue(const ParamInfo &param)
{
    return formatValue(param, param.value);
}

ValueReading readValue(const QString &type, const QString &text)
{
    if (isFloatType(type))
        return ValueReading{floatBits(parseFloat(text)), isFloatText(text)};
    const quint32 maximum = typeMaximum(type);
    if (maximum == 0)
        return ValueReading{};
    bool isNumber = false;
    const quint32 number = parseNumber(text, &isNumber);
    // For example, "300" in a uint8_t gives bits 44 (300 masked to 0xFF) with exact false.
    return ValueReading{number & maximum, isNumber && number <= maximum};
}

ValueForm valueFormOf(const ParamInfo &param)
{
    // Options are checked first, so an option list decides the form whatever the type.
    if (!param.options.isEmpty())
        return ValueForm::Option;
    if (isIntegerType(param.type) || isFloatType(param.type))
        return ValueForm::Number;
    return ValueForm::Unsupported;
}

QString valueTypeOf(const ParamInfo &param)
{
    if (param.options.isEmpty() || isIntegerType(param.type) || isFloatType(param.type))
        return param.type;
    return QStringLiteral("uint32_t");
}

std::optional<QString> writtenValueText(const ParamInfo &param, quint32 value)
{
    switch (valueFormOf(param)) {
    case ValueForm::Option: {
        // A float's value, written as its option's number or, when it is none of them, as
        // a float.
        if (!isFloatType(param.type))
            return QString::number(value);
        // The bits are matched to an option, and that option's value is written in decimal; bits
        // that match none are written as a float.
        const int option = optionIndexOf(param, value);
        return option >= 0 ? QString::number(param.options.at(option).value)
                           : formatFloat(floatFromBits(value));
    }
    case ValueForm::Number:
        return formatValue(param, value);
    case ValueForm::Unsupported:
        break;
    }
    return std::nullopt;
}

quint32 typeMaximum(const QString &type)
{
    // Any other type name gives 0, which isIntegerType and formatValue treat as not an integer.
    if (type == QLatin1String("uint8_t"))
        return 0xFFu;
    if (type == QLatin1String("uint16_t"))
        return 0xFFFFu;
    if (type == QLatin1String("uint32_t"))
        return 0xFFFFFFFFu;
    return 0;
}

bool isIntegerType(const QString &type)
{
    return typeMaximum(type) != 0;
}

bool isFloatType(const QString &type)
{
    return type == QLatin1String("float");
}

QString addressText(quint32 address)
{
    // Zero-padded to eight lower-case hex digits: 0x8007C04 becomes "0x08007c04".
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}
