#pragma once

#include "params/paraminfo.h"

#include <optional>

// Reads the parameter's editor back into its value: a combo box gives the chosen option's
// value; a line edit its text read by the parameter's type. Other types and widgets leave
// the value as it was.
void readEditorValue(ParamInfo &param);

// Whether the parameter's editor holds a value the save can take as it stands: a line edit
// of an integer type one number of the number syntax that fits the type, a "float" line
// edit a number. Other editors are always acceptable.
bool editorValueIsValid(const ParamInfo &param);

// The text a save writes for the parameter's value: the chosen option's value in decimal,
// or the line edit's form of the value; nothing for a line edit of another type.
std::optional<QString> writtenValueText(const ParamInfo &param);
