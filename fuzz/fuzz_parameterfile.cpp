// Feeds arbitrary bytes to the parameter file reader, as given content and as a parameter
// file, then to what a load feeds: the value text of every parameter, and one write read
// back.
#include "params/parameterfile.h"
#include "params/profilefile.h"
#include "params/valuetext.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool invariant)
{
    if (!invariant)
        __builtin_trap();
}

// One folder for the whole run and one file in it, rewritten for every input.
const QString &inputPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("input.ini"));
    check(dir.isValid());
    return path;
}

void writeInput(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) ==
          static_cast<qint64>(size));
}

void checkTable(const ParameterTable &table)
{
    if (table.countValid)
        check(table.params.size() == table.paramCount);
    else
        check(table.params.isEmpty());
    // A value's text must read back as the value: that text is what gets saved.
    for (const ParamInfo &param : table.params) {
        const QString text = formatValue(param);
        if (isIntegerType(param.type))
            check(parseUnsigned(text) == param.value);
        const float number = floatFromBits(param.value);
        if (isFloatType(param.type) && !qIsNaN(number))
            check(floatBits(parseFloat(text)) == param.value);
    }
}

// The [common] values a load reads, which a write to another section must leave alone.
QVector<QByteArray> commonValues(const ProfileFile &file)
{
    QVector<QByteArray> values;
    for (const char *key : {"params_count", "base_addr", "chip_series", "tabs"})
        values.append(file.readProfileString("common", key));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &path = inputPath();
    // Given as content, every input reaches the parser, NUL bytes included; read from the
    // file, one in UTF-16 is refused and reads as empty.
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    checkTable(readParameterTable(ProfileFile(path, input)));
    writeInput(path, data, size);
    const FileContent read = readParameterFileBytes(path);
    check(read.status.ok() ? read.bytes == input : read.status.problem == FileProblem::Utf16);
    checkTable(readParameterTable(ProfileFile(path)));

    ProfileFile file(path);
    const QVector<QByteArray> common = commonValues(file);
    check(file.setValue("param1", "value", "5"));
    if (file.commit()) {
        check(file.readProfileString("param1", "value") == "5");
        const ProfileFile written(path);
        check(written.readProfileString("param1", "value") == "5");
        check(commonValues(written) == common);
    }
    return 0;
}
