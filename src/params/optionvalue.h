#pragma once

#include "paraminfo.h"

#include <QString>

#include <optional>

// A value of a parameter with options, matched with its options. An option's value is an
// unsigned number; a float's value is matched by its number, never by its bit pattern, so
// that a float 2.0 is the option "2".

// The index of the option the value is, or -1 when it is none of them.
int optionIndexOf(const ParamInfo &param, quint32 bits);
// The bits the parameter takes when the option is chosen: the option's value, or for a
// float the bits of that number.
quint32 optionBits(const ParamInfo &param, const ParamOption &option);
// The label of the option the value is; none for a value that is none of them and for a
// parameter without options.
std::optional<QString> optionLabel(const ParamInfo &param, quint32 bits);

// A value as text for people: for a parameter with options its written text and the
// option's label, "2 (反转)", or "2.5 (不在选项中)" for a value that is none of them; the
// written text alone otherwise (formatValue's form; empty for a type the editor cannot
// show).
QString labelledValueText(const ParamInfo &param, quint32 bits);
