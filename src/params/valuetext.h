#pragma once

#include "paraminfo.h"

#include <QString>
#include <QStringView>

// The number syntax of parameter files and of the editor's number fields: optional
// blanks, then "0x"/"0X" and hexadecimal digits, or decimal digits, making one unsigned
// 32-bit number. *ok tells whether the text was such a number; anything else gives 0.
quint32 parseNumber(const QString &text, bool *ok);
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

// A float as fixed-point text with at most three decimals and at least one: 12.5, 3.0.
QString formatFloat(float value);

// The text of a parameter's value as the editor shows it and the file stores it:
// unsigned decimal, or with hexdisplay "0x" and 2, 4 or 8 lower-case digits; a float
// through formatFloat; empty text for a type that is none of the four.
QString formatValue(const ParamInfo &param);

// The widest value of an integer type name: 0xFF, 0xFFFF, 0xFFFFFFFF; 0 for others.
quint32 typeMaximum(const QString &type);
bool isIntegerType(const QString &type);
bool isFloatType(const QString &type);
