#pragma once

#include "paraminfo.h"

#include <QString>
#include <QStringView>

#include <optional>

// The number syntax of parameter files and of the editor's number fields: optional
// blanks, then "0x"/"0X" and hexadecimal digits, or decimal digits, making one unsigned
// 32-bit number. *ok tells whether the text was such a number; anything else gives 0.
quint32 parseNumber(const QString &text, bool *ok);
// An address as every text shows it: "0x08007c04".
QString addressText(quint32 address);
// QString::toUInt of the text in base 10 or 16: *ok false and 0 for anything that is not
// entirely one unsigned 32-bit number (blanks around it, and in base 16 a "0x" prefix, are
// allowed). Plain digits are read directly; everything else goes through Qt.
quint32 toUnsigned(QStringView text, int base, bool *ok = nullptr);
// The number syntax without the verdict: anything that is not a number reads as 0.
quint32 parseUnsigned(const QString &text);

// A decimal floating-point text ("." as decimal point, exponent allowed, blanks around it)
// narrowed to single precision: 0 for text that is no number, infinity for a magnitude
// beyond the single range.
float parseFloat(const QString &text);
// Whether parseFloat gives exactly the number the text says: a number that fits single
// precision (or an explicit infinity), not NaN.
bool isFloatText(const QString &text);

// The bits of a single-precision number, and back.
quint32 floatBits(float value);
float floatFromBits(quint32 bits);

// A float's text, which always reads back as the same single-precision number and is always
// decimal text without an exponent, as readers of parameter files expect: fixed-point with
// at most three decimals and at least one (12.5, 3.0) when that form reads back so;
// otherwise the fewest decimals that do (0.0004, 15.7777, 0.0000001).
QString formatFloat(float value);

// The text of a value of the parameter as the editor shows it and the file stores it:
// unsigned decimal, or with hexdisplay "0x" and 2, 4 or 8 lower-case digits; a float
// through formatFloat; empty text for a type that is none of the four.
QString formatValue(const ParamInfo &param, quint32 value);
// The text of the parameter's loaded value.
QString formatValue(const ParamInfo &param);

// A value's text read by the parameter's type: the bits the value takes (an integer masked
// to the type's width, a float's bits, 0 for text that is no number and for other types),
// and whether they are exactly what the text says (a number of the number syntax that fits
// the type, or a float text as isFloatText accepts it).
struct ValueReading
{
    quint32 bits = 0;
    bool exact = false;
};
ValueReading readValue(const QString &type, const QString &text);

// How a parameter's value is edited and written: chosen from its options (whatever its
// type), typed as a number of one of the four types, or neither (another type without
// options, whose value the editor cannot show and a save leaves alone).
enum class ValueForm
{
    Option,
    Number,
    Unsupported
};
ValueForm valueFormOf(const ParamInfo &param);
// The type a parameter's value is read as: its own, but for an option list of another type
// than the four "uint32_t", the unsigned number an option's value is, so that a choice
// loads as the file has it and an untouched one is saved unchanged.
QString valueTypeOf(const ParamInfo &param);

// The text a save writes into the "value" key: a chosen option's value in decimal (a
// float's that is none of its options as a float), a number in formatValue's form; nothing
// for an unsupported parameter.
std::optional<QString> writtenValueText(const ParamInfo &param, quint32 value);

// The widest value of an integer type name: 0xFF, 0xFFFF, 0xFFFFFFFF; 0 for others.
quint32 typeMaximum(const QString &type);
bool isIntegerType(const QString &type);
bool isFloatType(const QString &type);
