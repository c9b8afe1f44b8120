#include "parameterfile.h"

#include "profilefile.h"
#include "valuetext.h"

#include <climits>

namespace {

QString readText(const ProfileFile &file, const QByteArray &section, const QByteArray &key)
{
    return QString::fromUtf8(file.readProfileString(section, key, maxValueLength));
}

// A value as every value is read, and the whole of it when that cut something off: what
// the editor loses to the cut is then known.
struct CutText
{
    QString text;
    QString whole;
    bool cut = false;
};

CutText readCutText(const ProfileFile &file, const QByteArray &section, const QByteArray &key)
{
    const QByteArray whole = file.readProfileString(section, key, INT_MAX);
    if (whole.size() <= maxValueLength)
        return CutText{QString::fromUtf8(whole), QString(), false};
    return CutText{QString::fromUtf8(whole.left(maxValueLength)), QString::fromUtf8(whole), true};
}

// The tab at 1-based position k, and what the cut of its list dropped: the whole list from
// the first number that differs from what the cut left (one cut in half reads as another).
TabInfo readTab(const ProfileFile &file, int k, const QString &title)
{
    const QByteArray key = "tab" + QByteArray::number(k) + "param";
    const CutText list = readCutText(file, "common", key);
    TabInfo tab{title, parseTabParamNumbers(list.text)};
    if (list.cut) {
        const QVector<qint32> whole = parseTabParamNumbers(list.whole);
        int same = 0;
        while (same < tab.paramNumbers.size() && same < whole.size() &&
               tab.paramNumbers.at(same) == whole.at(same))
            ++same;
        tab.listCut = true;
        tab.lostParamNumbers = whole.mid(same);
    }
    return tab;
}

// The keys of a parameter section, read together so that the section is found once.
enum ParamKey
{
    Var,
    HexDisplay,
    Name,
    Type,
    Desc,
    SizeOf,
    Value,
    Range,
    Options
};
const QVector<QByteArray> paramKeys = {"var",    "hexdisplay", "name",  "type",   "desc",
                                       "sizeof", "value",      "range", "options"};

ParamInfo readParam(const ProfileFile &file, const QByteArray &section)
{
    const QVector<QString> texts = file.readProfileTexts(section, paramKeys, maxValueLength);
    ParamInfo param;
    const VarField var = parseVar(texts.at(Var));
    param.hexDisplay = isHexDisplay(texts.at(HexDisplay)) ? 1 : 0;
    param.name = texts.at(Name);
    param.type = texts.at(Type);
    param.desc = texts.at(Desc);
    param.varName = var.name;
    param.address = var.address;
    param.size = static_cast<qint32>(parseUnsigned(texts.at(SizeOf)));
    param.rangeText = texts.at(Range);
    const RangeBounds range = parseRange(param.rangeText);
    param.rangeMin = range.min;
    param.rangeMax = range.max;
    param.options = parseOptions(texts.at(Options));
    param.valueText = texts.at(Value);
    const ValueReading reading = readValue(valueTypeOf(param), param.valueText);
    param.value = reading.bits;
    param.valueExact = reading.exact;
    return param;
}

} // namespace

QStringList splitTabTitles(const QString &tabs)
{
    return tabs.split(QLatin1Char('|'));
}

QVector<qint32> parseTabParamNumbers(const QString &text)
{
    QVector<qint32> numbers;
    for (const QStringRef &part : text.splitRef(QLatin1Char(',')))
        numbers.append(part.toInt(nullptr, 10));
    return numbers;
}

VarField parseVar(const QString &var)
{
    // The first two of the parts between blanks; further parts are ignored.
    const int nameEnd = var.indexOf(QLatin1Char(' '));
    VarField field;
    field.name = var.left(nameEnd);
    if (nameEnd >= 0) {
        const int addressEnd = var.indexOf(QLatin1Char(' '), nameEnd + 1);
        const int length = addressEnd < 0 ? -1 : addressEnd - nameEnd - 1;
        field.address = toUnsigned(QStringView(var).mid(nameEnd + 1, length), 16);
    }
    return field;
}

RangeBounds parseRange(const QString &text)
{
    RangeBounds range;
    if (text.isEmpty())
        return range;
    const QVector<QStringRef> parts = text.splitRef(QLatin1Char('~'));
    if (parts.size() != 2)
        return range;
    range.min = toUnsigned(parts.at(0), 10);
    range.max = toUnsigned(parts.at(1), 10);
    return range;
}

QVector<ParamOption> parseOptions(const QString &text)
{
    QVector<ParamOption> options;
    if (text.isEmpty())
        return options;
    for (const QStringRef &entry : text.splitRef(QLatin1Char(','))) {
        const QVector<QStringRef> pieces = entry.split(QLatin1Char('|'));
        if (pieces.size() == 2)
            options.append(ParamOption{toUnsigned(pieces.at(0), 10), pieces.at(1).toString()});
    }
    return options;
}

bool isHexDisplay(const QString &text)
{
    return text == QLatin1String("1");
}

ParameterTable readParameterTable(const ProfileFile &file)
{
    ParameterTable table;
    table.paramCount = static_cast<qint32>(
        readProfileNumber(file, QStringLiteral("common"), QStringLiteral("params_count")));
    table.baseAddr = readProfileNumber(file, QStringLiteral("common"), QStringLiteral("base_addr"));
    table.describesParameters = file.hasKey("common", "params_count") &&
                                (table.paramCount <= 0 || file.hasSection("param1"));
    table.chipSeries = readText(file, "common", "chip_series");

    const CutText tabs = readCutText(file, "common", "tabs");
    const QStringList titles = splitTabTitles(tabs.text);
    table.tabs.reserve(titles.size());
    for (int k = 0; k < titles.size(); ++k)
        table.tabs.append(readTab(file, k + 1, titles.at(k)));
    if (tabs.cut) {
        table.tabsCut = true;
        const QStringList wholeTitles = splitTabTitles(tabs.whole);
        for (int k = titles.size(); k < wholeTitles.size(); ++k)
            table.lostTabs.append(readTab(file, k + 1, wholeTitles.at(k)));
    }

    // A count beyond the sections the file holds cannot describe it; refusing it also
    // keeps a corrupt count from building millions of empty records.
    table.sectionCount = file.sectionCount();
    table.tooLarge = quint32(table.paramCount) > quint32(maxParameterSections) ||
                     table.sectionCount > maxParameterSections + 1; // and [common]
    if (table.paramCount < 0 || table.paramCount > table.sectionCount || table.tooLarge) {
        table.countValid = false;
        return table;
    }
    table.params.reserve(table.paramCount);
    for (int i = 1; i <= table.paramCount; ++i)
        table.params.append(readParam(file, "param" + QByteArray::number(i)));
    return table;
}
