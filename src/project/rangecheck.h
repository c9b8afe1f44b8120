#pragma once

#include "params/paraminfo.h"

// The text a line edit should hold after its editing finished: a number outside the
// parameter's range becomes the bound it crossed, in decimal. The text is read as a save
// reads it (the number syntax for integer types, a decimal number for "float"); text that
// is no number, a parameter of another type or one without a range keep the text.
QString clampedText(const ParamInfo &param, const QString &text);
