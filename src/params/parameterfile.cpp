#include "parameterfile.h"

#include "profilefile.h"
#include "valuetext.h"

namespace {

constexpr int maxValueLength = 260;

QString readText(const ProfileFile &file, const QByteArray &section, const QByteArray &key)
{
    return QString::fromUtf8(file.readProfileString(section, key, maxValueLength));
}

quint32 toUnsignedDecimal(const QString &text)
{
    return text.toUInt(nullptr, 10);
}

ParamInfo readParam(const ProfileFile &file, const QByteArray &section)
{
    ParamInfo param;
    const VarField var = parseVar(readText(file, section, "var"));
    param.hexDisplay = isHexDisplay(readText(file, section, "hexdisplay")) ? 1 : 0;
    param.name = readText(file, section, "name");
    param.type = readText(file, section, "type");
    param.desc = readText(file, section, "desc");
    param.varName = var.name;
    param.address = var.address;
    param.size = static_cast<qint32>(parseUnsigned(readText(file, section, "sizeof")));
    if (isIntegerType(param.type) || isFloatType(param.type))
        param.value = readValueByType(param.type, readText(file, section, "value"));
    param.rangeText = readText(file, section, "range");
    const RangeBounds range = parseRange(param.rangeText);
    param.rangeMin = range.min;
    param.rangeMax = range.max;
    param.options = parseOptions(readText(file, section, "options"));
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
    for (const QString &part : text.split(QLatin1Char(',')))
        numbers.append(part.toInt(nullptr, 10));
    return numbers;
}

VarField parseVar(const QString &var)
{
    const QStringList parts = var.split(QLatin1Char(' '));
    VarField field;
    field.name = parts.value(0);
    field.address = parts.value(1).toUInt(nullptr, 16);
    return field;
}

RangeBounds parseRange(const QString &text)
{
    RangeBounds range;
    if (text.isEmpty())
        return range;
    const QStringList parts = text.split(QLatin1Char('~'));
    if (parts.size() != 2)
        return range;
    range.valid = true;
    range.min = toUnsignedDecimal(parts.at(0));
    range.max = toUnsignedDecimal(parts.at(1));
    return range;
}

QVector<ParamOption> parseOptions(const QString &text)
{
    QVector<ParamOption> options;
    if (text.isEmpty())
        return options;
    for (const QString &entry : text.split(QLatin1Char(','))) {
        const QStringList pieces = entry.split(QLatin1Char('|'));
        if (pieces.size() == 2)
            options.append(ParamOption{toUnsignedDecimal(pieces.at(0)), pieces.at(1)});
    }
    return options;
}

bool isHexDisplay(const QString &text)
{
    return text == QLatin1String("1");
}

quint32 readValueByType(const QString &type, const QString &valueText)
{
    if (isFloatType(type))
        return floatBits(parseFloat(valueText));
    return parseUnsigned(valueText) & typeMaximum(type);
}

ParameterTable readParameterTable(const ProfileFile &file)
{
    ParameterTable table;
    table.paramCount = static_cast<qint32>(
        readProfileNumber(file, QStringLiteral("common"), QStringLiteral("params_count")));
    table.baseAddr = readProfileNumber(file, QStringLiteral("common"), QStringLiteral("base_addr"));
    table.chipSeries = readText(file, "common", "chip_series");

    const QStringList titles = splitTabTitles(readText(file, "common", "tabs"));
    table.tabs.reserve(titles.size());
    for (int k = 0; k < titles.size(); ++k) {
        const QByteArray key = "tab" + QByteArray::number(k + 1) + "param";
        table.tabs.append(
            TabInfo{titles.at(k), parseTabParamNumbers(readText(file, "common", key))});
    }

    // A count beyond the sections the file holds cannot describe it; refusing it also
    // keeps a corrupt count from building millions of empty records.
    if (table.paramCount < 0 || table.paramCount > file.sectionCount()) {
        table.countValid = false;
        return table;
    }
    table.params.reserve(table.paramCount);
    for (int i = 1; i <= table.paramCount; ++i)
        table.params.append(readParam(file, "param" + QByteArray::number(i)));
    return table;
}
