#pragma once

#include <QString>

// The values g_openState takes besides empty text.
namespace OpenState {

// The program file was picked as the first of a new pair; the parameter file is awaited.
inline const QString programIsOpen = QStringLiteral("ProgramIsOpen");
// The parameter file was picked as the first of a new pair; the program file is awaited.
inline const QString configIsOpen = QStringLiteral("ConfigIsOpen");
// The last load of a pair succeeded.
inline const QString allIsOpen = QStringLiteral("AllIsOpen");

} // namespace OpenState
