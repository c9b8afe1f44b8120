#pragma once

#include <QDateTime>
#include <QString>

// The HTML forms of what the window tells the user. Values that come from files or paths
// are escaped here, so that they are shown as they stand and never read as markup.
namespace Messages {

inline const QString green = QStringLiteral("green");
inline const QString purple = QStringLiteral("purple");

// A fixed label, a space, and the escaped value in a span of the given colour.
QString colouredValue(const QString &label, const QString &colour, const QString &value);
// An instruction to the user: the whole text in orange.
QString instruction(const QString &text);
// One line of the activity log: the time stamp, a space and the trimmed message.
QString logLine(const QDateTime &when, const QString &message);
// The one HTML paragraph of a prompt.
QString promptText(const QString &message);
// A prompt paragraph that ends with an escaped value, such as a path.
QString promptText(const QString &label, const QString &value);
// The refusal of a file that could not be read: "无法打开:" and the path, then the reason
// on a line of its own when there is one.
QString cannotOpen(const QString &path, const QString &reason);
// The refusal of an operation that needs a pair of files open.
QString openBothFilesFirst();
// The refusal of an operation before a pair was loaded.
QString openFilesFirst();
QString paramCountInvalid();
QString addressOutsideFile();
QString savedSuccessfully();
QString cannotWrite(const QString &path);

} // namespace Messages
