/*
 * Checks a loaded parameter file against its program image and against itself, producing findings
 * that carry Chinese window texts. checkPair reports the tab-list cuts first, then walks the
 * parameters in table order, running the value checks (load change, range, image value) before the
 * structural ones (past the image end, overlap, size, absence from every tab). Type facts are
 * worked out once per parameter and shared by the checks, while overlaps and the set of tab-listed
 * parameters are computed for the whole table before the walk. valueFindings reruns only the value
 * checks for one parameter, so an edit can refresh them without a full check.
 */
#include "paircheck.h"

#include "imagevalue.h"
#include "problemtext.h"
#include "rangecheck.h"

#include "image/programimage.h"
#include "params/optionvalue.h"
#include "params/valuetext.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Long lists in a text end with how many more there are.
constexpr int listedAtMost = 10;

QString listText(const QStringList &items)
{
    // The suffix carries the whole list's size: twelve items give the first ten joined and a
    // suffix counting 12.
    QString text = items.mid(0, listedAtMost).join(QStringLiteral(", "));
    if (items.size() > listedAtMost)
        text += QCoreApplication::translate("Problem", " 等 %n 个", nullptr, items.size());
    return text;
}

QString numbersText(const QVector<qint32> &numbers)
{
    QStringList items;
    for (const qint32 number : numbers)
        items.append(QString::number(number));
    return listText(items);
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The text the editor shows for a value of the parameter.
QString shownText(const ParamInfo &param, quint32 bits)
{
    // A value writtenValueText cannot render becomes an empty string.
    return writtenValueText(param, bits).value_or(QString());
}

// What the checks ask of a parameter's type, worked out once: type names compare as text,
// and comparing them again for every check was most of the check's time.
struct TypeFacts
{
    // maximum comes from valueTypeOf, which may be an option list's number type, while typeSize
    // follows the parameter's own type; a float is taken as such only when that maximum is 0.
    explicit TypeFacts(const ParamInfo &param)
        : form(valueFormOf(param)), maximum(typeMaximum(valueTypeOf(param))),
          isFloat(maximum == 0 && isFloatType(param.type))
    {
        const quint32 ownMaximum = typeMaximum(param.type);
        // A maximum of 0xFF gives 1 byte, 0xFFFF gives 2, any other nonzero maximum or a float 4;
        // 0 leaves the size check off.
        typeSize = isFloat                 ? 4
                   : ownMaximum == 0xFFu   ? 1
                   : ownMaximum == 0xFFFFu ? 2
                   : ownMaximum != 0       ? 4
                                           : 0;
    }

    // The size in bytes of one of the four types; 0 for others.
    int size() const { return typeSize; }

    ValueForm form;
    // The widest value: of the type, or of an option list's unsigned numbers.
    quint32 maximum;
    bool isFloat;
    int typeSize;
};

// Why the parameter's loaded value is not what its file text says, by the one rule of
// readValue (its verdict kept by the reader); an option's value must also be an option.
ValueChange valueChange(const ParamInfo &param, const TypeFacts &type)
{
    // A form the editor cannot show is never reported as changed.
    if (type.form == ValueForm::Unsupported)
        return ValueChange::None;
    // An exact read means the text was taken as it stands, so only an option value matching no
    // option is worth reporting.
    if (param.valueExact) {
        return type.form == ValueForm::Option && optionIndexOf(param, param.value) < 0
                   ? ValueChange::NotAnOption
                   : ValueChange::None;
    }
    // Otherwise works back from the text to the rule that changed it.
    const QString text = param.valueText.trimmed();
    if (text.isEmpty())
        return ValueChange::Empty;
    // Infinity means the text overflowed single precision; any other inexact float is taken as not
    // a number.
    if (type.isFloat)
        return qIsInf(floatFromBits(param.value)) ? ValueChange::OutOfType
                                                  : ValueChange::NotANumber;
    bool isNumber = false;
    parseNumber(text, &isNumber);
    // The text parses yet the value was not exact, so the number was masked to the type's width.
    if (isNumber)
        return ValueChange::OutOfType;
    // Reaching here the whole text failed to parse; if it parses once a leading minus is dropped,
    // as "-5" would, it was a negative integer read as 0.
    if (text.startsWith(QLatin1Char('-'))) {
        parseNumber(text.mid(1), &isNumber);
        if (isNumber)
            return ValueChange::Negative;
    }
    return ValueChange::NotANumber;
}

// Whether the range check could change a value's text: the value against the
// bounds, which is what clampedText compares for the text formatValue gives. It spares
// formatting every value; clampedText still decides.
bool mayBeOutOfRange(const ParamInfo &param, const TypeFacts &type, quint32 bits)
{
    // Only number-form parameters with a range text can be out of range. Integer bits are masked
    // to the type's maximum first, so a byte parameter holding 0x1FF compares as 255.
    if (type.form != ValueForm::Number || param.rangeText.isEmpty())
        return false;
    const double value = type.isFloat ? double(floatFromBits(bits)) : double(bits & type.maximum);
    // A true result only asks clampedText to decide; false spares the formatting.
    return value < param.rangeMin || value > param.rangeMax;
}

// For each parameter, one earlier parameter (by offset, then table order) whose bytes it
// shares, or -1: the one reaching furthest, so a sort and one pass find every parameter
// that overlaps any other.
QVector<int> overlappedBy(const QVector<ParamInfo> &params, quint32 imageBase)
{
    struct Span
    {
        qint64 start;
        qint64 end;
        int index;
    };
    QVector<Span> spans;
    spans.reserve(params.size());
    for (int i = 0; i < params.size(); ++i) {
        const ParamInfo &param = params.at(i);
        // Held as qint64 so that start plus size cannot wrap.
        const qint64 start = paramOffset(param.address, imageBase);
        // A parameter with size 0 or less takes no span and so is never reported as overlapping.
        if (param.size > 0)
            spans.append(Span{start, start + param.size, i});
    }
    // Ties go to table order, so among equal starts the earlier parameter is the one named.
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) {
        return a.start != b.start ? a.start < b.start : a.index < b.index;
    });
    QVector<int> other(params.size(), -1);
    const Span *furthest = nullptr;
    // furthest is the span seen so far whose end reaches furthest; any span starting before that
    // end shares bytes with it. E.g. A 0–4, B 2–3, C 3–6: B and C both point to A, since B never
    // moves the furthest end while C does.
    for (const Span &span : qAsConst(spans)) {
        if (furthest && span.start < furthest->end)
            other[span.index] = furthest->index;
        if (!furthest || span.end > furthest->end)
            furthest = &span;
    }
    return other;
}

QVector<bool> shownParams(const ParameterTable &table)
{
    // Tab lists name parameters 1-based; numbers outside 1 to the parameter count mark nothing.
    QVector<bool> shown(table.params.size(), false);
    for (const TabInfo &tab : table.tabs) {
        for (const qint32 number : tab.paramNumbers) {
            if (number >= 1 && number <= shown.size())
                shown[number - 1] = true;
        }
    }
    return shown;
}

void checkTabs(const ParameterTable &table, QVector<Finding> *findings)
{
    const QString limit = QString::number(maxValueLength);
    // One finding covers the whole cut tabs line; its lost numbers gather each lost tab's listed
    // numbers and those its own list had already lost.
    if (table.tabsCut) {
        Finding finding;
        finding.kind = FindingKind::TabsLineCut;
        QStringList titles;
        for (const TabInfo &tab : table.lostTabs) {
            finding.lostTitles.append(tab.title);
            finding.lostNumbers += tab.paramNumbers + tab.lostParamNumbers;
            titles.append(quoted(tab.title));
        }
        // Without any lost title the text names only the limit.
        finding.text =
            titles.isEmpty()
                ? QCoreApplication::translate("Problem", "标签页列表超过 %1 字节被截断").arg(limit)
                : QCoreApplication::translate("Problem",
                                              "标签页列表超过 %1 字节被截断, 丢失标签页 %2")
                      .arg(limit, listText(titles));
        findings->append(finding);
    }
    // Each tab whose own list was cut gets its own finding, indexed by its position among the kept
    // tabs.
    for (int k = 0; k < table.tabs.size(); ++k) {
        const TabInfo &tab = table.tabs.at(k);
        if (!tab.listCut)
            continue;
        Finding finding;
        finding.kind = FindingKind::TabListCut;
        finding.tab = k;
        finding.lostNumbers = tab.lostParamNumbers;
        finding.text = QCoreApplication::translate(
                           "Problem", "标签页 %1 的参数列表超过 %2 字节被截断, 丢失参数 %3")
                           .arg(quoted(tab.title), limit, numbersText(tab.lostParamNumbers));
        findings->append(finding);
    }
}

// The findings on what a parameter's value is now: how loading changed it (while it is still
// the loaded value, untouched), whether it lies outside its range, whether the image holds
// another value.
void appendValueFindings(const Project &project, int index, const TypeFacts &type, quint32 bits,
                         bool edited, QVector<Finding> *findings)
{
    const ParamInfo &param = project.table.params.at(index);
    // add appends first and returns a reference to the new last element; each reference is used
    // only before the next append, which may move the storage.
    const auto add = [findings, index](FindingKind kind) -> Finding & {
        findings->append(Finding{});
        Finding &finding = findings->last();
        finding.kind = kind;
        finding.param = index;
        return finding;
    };
    // Formats only when a finding needs the text.
    const auto now = [&param, bits] { return shownText(param, bits); };

    // The load change is reported only while the value is the untouched loaded one: an edit or
    // bits other than the loaded value skip valueChange.
    const ValueChange change =
        edited || bits != param.value ? ValueChange::None : valueChange(param, type);
    if (change != ValueChange::None) {
        Finding &finding = add(FindingKind::ValueChanged);
        finding.change = change;
        finding.fileText = param.valueText;
        finding.valueText = now();
        // NotAnOption passes the shown text rather than the labelled one, since the value matches
        // no option to label.
        finding.text =
            valueChangeText(change, param.valueText, param.type,
                            change == ValueChange::NotAnOption ? finding.valueText
                                                               : labelledValueText(param, bits));
    }

    if (mayBeOutOfRange(param, type, bits)) {
        const QString text = now();
        // The text comes back unchanged when it lies within range, otherwise as the bound crossed.
        const QString bound = clampedText(param, text);
        if (bound != text) {
            Finding &finding = add(FindingKind::OutOfRange);
            finding.valueText = text;
            finding.rangeMin = param.rangeMin;
            finding.rangeMax = param.rangeMax;
            finding.boundText = bound;
            finding.text = outOfRangeText(param.rangeMin, param.rangeMax, text);
        }
    }

    // Compared only when the image value can be read; bytes past the end are reported as a
    // structural finding instead.
    const ImageValue inImage = imageValue(param, project.image, project.imageBase);
    if (inImage.ok() && inImage.bits != bits) {
        Finding &finding = add(FindingKind::ImageDiffers);
        finding.valueText = now();
        finding.imageBits = inImage.bits;
        finding.imageText = shownText(param, inImage.bits);
        finding.text =
            QCoreApplication::translate("Problem", "程序中的值 %1 与参数文件的值 %2 不同")
                .arg(labelledValueText(param, inImage.bits), labelledValueText(param, bits));
    }
}

} // namespace

QString notAParameterFileText()
{
    return QCoreApplication::translate("PairCheck", "不是参数文件: 没有 [common] 或 params_count");
}

ValueChange loadChange(const ParamInfo &param)
{
    // Builds the type facts for this one parameter; checkPair builds them once per parameter for
    // all its checks.
    return valueChange(param, TypeFacts(param));
}

QVector<Finding> valueFindings(const Project &project, int index, quint32 bits, bool edited)
{
    QVector<Finding> findings;
    // Runs only the value checks, so an edit needs no pass over the whole table.
    appendValueFindings(project, index, TypeFacts(project.table.params.at(index)), bits, edited,
                        &findings);
    return findings;
}

QVector<Finding> checkPair(const Project &project)
{
    QVector<Finding> findings;
    const ParameterTable &table = project.table;
    // The remaining checks still run on a file that describes no parameters.
    if (!table.describesParameters) {
        findings.append(Finding{});
        findings.last().kind = FindingKind::NotAParameterFile;
        findings.last().text = notAParameterFileText();
    }
    checkTabs(table, &findings);

    const QVector<ParamInfo> &params = table.params;
    const QVector<int> overlaps = overlappedBy(params, project.imageBase);
    const QVector<bool> shown = shownParams(table);
    const qint64 imageSize = project.image.size();
    for (int i = 0; i < params.size(); ++i) {
        const ParamInfo &param = params.at(i);
        const auto add = [&findings, i](FindingKind kind) -> Finding & {
            findings.append(Finding{});
            Finding &finding = findings.last();
            finding.kind = kind;
            finding.param = i;
            return finding;
        };
        const TypeFacts type(param);
        // The loaded value, unedited, goes first so each parameter's findings keep FindingKind
        // order.
        appendValueFindings(project, i, type, param.value, false, &findings);

        const qint64 start = paramOffset(param.address, project.imageBase);
        // A negative size counts as 0. Only bytes past the end are counted: start 10, size 4 and
        // an image of 12 bytes give 2; start 20 with size 4 gives all 4.
        const qint64 end = start + qMax(param.size, 0);
        if (end > imageSize) {
            Finding &finding = add(FindingKind::PastImageEnd);
            finding.byteCount = end - qMax(start, imageSize);
            finding.text = QCoreApplication::translate("Problem", "有 %n 字节超出程序文件末尾",
                                                       nullptr, int(finding.byteCount));
        }

        // Only the later parameter of an overlapping pair gets the finding, naming the earlier
        // one.
        if (overlaps.at(i) >= 0) {
            Finding &finding = add(FindingKind::Overlap);
            finding.otherParam = overlaps.at(i);
            const ParamInfo &other = params.at(finding.otherParam);
            finding.text = QCoreApplication::translate("Problem", "与参数 %1 的字节重叠")
                               .arg(quoted(other.name.isEmpty() ? other.varName : other.name));
        }

        const int expectedSize = type.size();
        // Skipped when the type's size is unknown (0).
        if (expectedSize != 0 && param.size != expectedSize) {
            Finding &finding = add(FindingKind::SizeMismatch);
            finding.size = param.size;
            finding.expectedSize = expectedSize;
            finding.text =
                QCoreApplication::translate("Problem", "sizeof 为 %1, 类型 %2 应为 %3")
                    .arg(QString::number(param.size), param.type, QString::number(expectedSize));
        }

        // A parameter no tab lists is not written on save.
        if (!shown.at(i))
            add(FindingKind::NotOnAnyTab).text =
                QCoreApplication::translate("Problem", "不在任何标签页中, 不会被保存");
    }
    return findings;
}

QHash<int, QStringList> findingTextsByParameter(const QVector<Finding> &findings)
{
    QHash<int, QStringList> texts;
    // Each parameter's texts keep the findings' order.
    for (const Finding &finding : findings) {
        if (finding.param >= 0)
            texts[finding.param].append(finding.text);
    }
    return texts;
}
