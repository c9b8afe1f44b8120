/*
 * Turns each kind of load, save and value problem into one line of text, either in Chinese through
 * the translation catalogue or in plain English. Each problem kind has a constant table of Wording
 * pairs, indexed by its enum's integer value and checked against the enum's length at compile
 * time. The public functions pick an entry, gather the values it needs as strings, and pass them
 * to worded. worded chooses the language and fills the numbered placeholders through fillIn.
 */
#include "problemtext.h"

#include "paircheck.h"

#include "image/imageio.h"
#include "params/fileaccess.h"
#include "params/optionvalue.h"
#include "params/valuetext.h"

#include <QCoreApplication>

#include <iterator>

#include <QCoreApplication>

namespace {

// Joins a system error string to a problem's text: Chinese as "text: reason", English as "text
// (reason)". For example, "Cannot open it" with "Permission denied" gives "Cannot open it
// (Permission denied)". An empty reason leaves the text alone.
QString withReason(const QString &text, const QString &reason, Language language)
{
    if (reason.isEmpty())
        return text;
    return language == Language::Chinese ? text + QStringLiteral(": ") + reason
                                         : text + QStringLiteral(" (") + reason + QLatin1Char(')');
}

// By ImageReadProblem.
constexpr Wording imageProblems[] = {
    {QT_TRANSLATE_NOOP("Problem", "记录的校验和不对"), "a record's checksum does not match"},
    {QT_TRANSLATE_NOOP("Problem", "含有非十六进制字符"), "a character that is not hexadecimal"},
    {QT_TRANSLATE_NOOP("Problem", "记录比其长度字段短"), "a record shorter than its count"},
    {QT_TRANSLATE_NOOP("Problem", "记录格式错误"), "a malformed record"},
    {QT_TRANSLATE_NOOP("Problem", "未知的记录类型"), "an unknown record type"},
    {QT_TRANSLATE_NOOP("Problem", "与前面的记录地址重叠且数据不同"),
     "records that overlap with different data"},
    {QT_TRANSLATE_NOOP("Problem", "程序映像超过 64 MiB (含空隙)"),
     "an image larger than 64 MiB, gaps included"},
    {QT_TRANSLATE_NOOP("Problem", "数据超出 32 位地址范围"),
     "data beyond the 32-bit address space"},
    {QT_TRANSLATE_NOOP("Problem", "缺少文件结束记录"), "no end-of-file record"},
    {QT_TRANSLATE_NOOP("Problem", "记录计数与数据记录数不符"),
     "a record count that does not match the data records"},
    {QT_TRANSLATE_NOOP("Problem", "结束记录之后还有内容"), "records after the end record"},
    {QT_TRANSLATE_NOOP("Problem", "没有任何记录"), "no records"},
};
// The tables are indexed by the enum's integer value, so their rows must follow the enum's order.
// This assertion catches a missing or extra row, but not two rows swapped.
static_assert(std::size(imageProblems) == int(ImageReadProblem::NoRecords) + 1,
              "one wording for each problem of a record file");

constexpr Wording imageProblemLine = {QT_TRANSLATE_NOOP("Problem", "第 %1 行: %2"), "line %1: %2"};

// By FileProblem; the ones with a reason take it as %1.
constexpr Wording fileProblems[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("Problem", "文件不存在"), "No such file"},
    {QT_TRANSLATE_NOOP("Problem", "不是普通文件"), "Not a regular file"},
    {QT_TRANSLATE_NOOP("Problem", "文件过大"), "Too large"},
    {QT_TRANSLATE_NOOP("Problem", "无法打开"), "Cannot open it"},
    {QT_TRANSLATE_NOOP("Problem", "读取失败"), "The read failed"},
    {QT_TRANSLATE_NOOP("Problem", "文件是 UTF-16 编码, 请另存为 UTF-8"),
     "UTF-16 text; save it as UTF-8"},
    {QT_TRANSLATE_NOOP("Problem", "写入失败"), "The write failed"},
    {QT_TRANSLATE_NOOP("Problem", "是符号链接, 不写入链接"),
     "A symbolic link; Torvane does not write through links at the names it makes"},
    {QT_TRANSLATE_NOOP("Problem", "已有同名文件, 内容不同"),
     "An earlier file of that name holds other bytes (--overwrite replaces it)"},
};
static_assert(std::size(fileProblems) == int(FileProblem::OtherBytes) + 1,
              "one wording for each problem of a file");

// By ValueChange: %1 the file's text, %2 the type, %3 the value as loaded.
constexpr Wording valueChanges[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("Problem", "值为空, 载入为 %3"), "the value is empty and loads as %3"},
    {QT_TRANSLATE_NOOP("Problem", "值 %1 超出类型 %2, 载入为 %3"),
     "the value %1 does not fit the type and loads as %3"},
    {QT_TRANSLATE_NOOP("Problem", "负值 %1 载入为 %3"), "the negative value %1 loads as %3"},
    {QT_TRANSLATE_NOOP("Problem", "值 \"%1\" 不是数字, 载入为 %3"),
     "the value \"%1\" is no number and loads as %3"},
    {QT_TRANSLATE_NOOP("Problem", "值 %3 不在选项中"), "the value %3 is none of the options"},
};
static_assert(std::size(valueChanges) == int(ValueChange::NotAnOption) + 1,
              "one wording for each way loading changes a value");

constexpr Wording outOfRange = {QT_TRANSLATE_NOOP("Problem", "超出范围 %1~%2: %3"),
                                "the value %3 lies outside its range %1~%2"};

// What a valid value is, by the parameter's form.
constexpr Wording expectedOption = {QT_TRANSLATE_NOOP("Problem", "应为选项之一: %1"),
                                    "one of its options: %1"};
constexpr Wording expectedFloat = {QT_TRANSLATE_NOOP("Problem", "应为单精度浮点数范围内的十进制数"),
                                   "a decimal number that fits a float"};
constexpr Wording expectedInteger = {
    QT_TRANSLATE_NOOP("Problem", "应为 0 到 %1 之间的数, 十进制或以 0x 开头的十六进制"),
    "a number from 0 to %1, decimal or 0x hexadecimal"};

// %1 the parameter's name, %2 its address, %3 its size, %4 the image's size, %5 the image's
// first address.
constexpr Wording outsideImage = {
    QT_TRANSLATE_NOOP("Problem", "参数 %1 地址 %2 大小 %3 字节, 超出程序映像 (%5 起 %4 字节)"),
    "%1 at %2, %3 bytes, lies beyond the image (%4 bytes from %5)"};

constexpr Wording checksumInName = {QT_TRANSLATE_NOOP("Problem", "所选文件名中的 cksum 应为 %1"),
                                    "the name must carry the checksum %1"};

// Replaces %1 to %9 in one pass, so that a value holding "%2" stays as it is.
QString fillIn(const QString &pattern, const QStringList &values)
{
    QString text;
    text.reserve(pattern.size());
    for (int i = 0; i < pattern.size(); ++i) {
        // Only one digit after % is read, so "%10" is %1 followed by a literal 0. A % at the end
        // of the pattern, or before a non-digit, is copied as it is.
        const int number = i + 1 < pattern.size() && pattern.at(i) == QLatin1Char('%')
                               ? pattern.at(i + 1).digitValue()
                               : -1;
        // A number with no matching value, or %0, stays in the text: with two values, "%3" is
        // copied literally. Otherwise the value is appended without being scanned, and ++i skips
        // the digit. So "the value %3 lies outside its range %1~%2" with {"0", "100", "250"}
        // becomes "the value 250 lies outside its range 0~100".
        if (number >= 1 && number <= values.size()) {
            text += values.at(number - 1);
            ++i;
        } else {
            text += pattern.at(i);
        }
    }
    return text;
}

} // namespace

QString worded(const Wording &wording, Language language, const QStringList &values)
{
    // Only the Chinese text goes through the catalogue, under the "Problem" context its entries
    // were marked with; the English is used as written, read as UTF-8.
    const QString pattern = language == Language::Chinese
                                ? QCoreApplication::translate("Problem", wording.chinese)
                                : QString::fromUtf8(wording.english);
    return fillIn(pattern, values);
}

QString fileProblemText(const FileStatus &status, Language language)
{
    const QString text = worded(fileProblems[int(status.problem)], language);
    // Only open, read and write failures carry an error string worth showing; every other
    // problem's wording is the whole message.
    switch (status.problem) {
    case FileProblem::CannotOpen:
    case FileProblem::ReadFailed:
    case FileProblem::WriteFailed:
        return withReason(text, status.errorString, language);
    default:
        return text;
    }
}

QString imageReadErrorText(const ImageReadError &error, Language language)
{
    const QString text = worded(imageProblems[int(error.problem)], language);
    return error.line > 0 ? worded(imageProblemLine, language, {QString::number(error.line), text})
                          : text;
}

QString valueChangeText(ValueChange change, const QString &fileText, const QString &type,
                        const QString &loadedText, Language language)
{
    // All three values are passed whatever the change, and each wording uses only its own numbers.
    // The English wording for a value that does not fit therefore leaves out %2, the type.
    return worded(valueChanges[int(change)], language, {fileText, type, loadedText});
}

QString expectedValueText(const ParamInfo &param, Language language)
{
    // An option parameter lists every option with its label, joined by commas. Otherwise a float
    // type asks for a decimal number, and any other type for a number up to the maximum
    // typeMaximum reports.
    if (valueFormOf(param) == ValueForm::Option) {
        QStringList options;
        for (const ParamOption &option : param.options)
            options.append(labelledValueText(param, optionBits(param, option)));
        return worded(expectedOption, language, {options.join(QStringLiteral(", "))});
    }
    if (isFloatType(param.type))
        return worded(expectedFloat, language);
    return worded(expectedInteger, language, {QString::number(typeMaximum(param.type))});
}

QString outsideImageText(const ParamInfo &param, qint64 imageSize, quint32 imageBase,
                         Language language)
{
    // Values go in as %1 to %5 in the order the pattern's comment gives; the Chinese pattern uses
    // %5 before %4, which numbered placeholders allow.
    return worded(outsideImage, language,
                  {param.name, addressText(param.address), QString::number(param.size),
                   QString::number(imageSize), addressText(imageBase)});
}

QString checksumInNameText(const QString &checksum, Language language)
{
    return worded(checksumInName, language, {checksum});
}

QString outOfRangeText(quint32 rangeMin, quint32 rangeMax, const QString &valueText,
                       Language language)
{
    // The bounds are printed as unsigned decimals, however the parameter's type reads them.
    return worded(outOfRange, language,
                  {QString::number(rangeMin), QString::number(rangeMax), valueText});
}
