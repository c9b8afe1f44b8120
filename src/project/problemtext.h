#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct FileStatus;
struct ParamInfo;
struct ImageReadError;
enum class ValueChange;

// How each kind of problem is worded, in one table per kind with the window's Chinese and
// the command-line tool's English side by side. The Chinese is the source text of the
// translation catalogue, so the window shows it in the user's language; the tool speaks
// English. Plain text.

// The window's fixed prompts that the command-line tool also names, as source texts.
inline constexpr const char *paramCountPrompt =
    QT_TRANSLATE_NOOP("MainWindow", "param_count配置错误，ini文件不完整");
inline constexpr const char *addressOutsideFilePrompt =
    QT_TRANSLATE_NOOP("MainWindow", "地址设置错误，超出文件范围");

enum class Language
{
    Chinese,
    English,
};

struct Wording
{
    const char *chinese; // marked with QT_TRANSLATE_NOOP("Problem", ...)
    const char *english;
};

// The wording with %1, %2, ... replaced by values (a number may be left out or repeated).
QString worded(const Wording &wording, Language language, const QStringList &values = {});

// "不是普通文件", "文件过大", "无法打开: Permission denied", ...
QString fileProblemText(const FileStatus &status, Language language = Language::Chinese);
// "第 12 行: 记录的校验和不对"
QString imageReadErrorText(const ImageReadError &error, Language language = Language::Chinese);
// How loading changed a value: the file's text, the type, and the value as loaded.
QString valueChangeText(ValueChange change, const QString &fileText, const QString &type,
                        const QString &loadedText, Language language = Language::Chinese);
// What a valid text of the parameter looks like, for a refusal of one that is not.
QString expectedValueText(const ParamInfo &param, Language language = Language::Chinese);
// Where a parameter lies that the image does not reach.
QString outsideImageText(const ParamInfo &param, qint64 imageSize, quint32 imageBase,
                         Language language = Language::Chinese);
// The checksum a saved program's name must carry.
QString checksumInNameText(const QString &checksum, Language language = Language::Chinese);

// A value outside its range: the bounds as the range check reads them, and the value.
QString outOfRangeText(quint32 rangeMin, quint32 rangeMax, const QString &valueText,
                       Language language = Language::Chinese);
