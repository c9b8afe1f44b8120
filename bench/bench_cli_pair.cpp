// Writes the pair that scripts/bench patches with torvane-cli: 2,000 parameters over 50 tabs
// of 40, the four types in turn (uint16_t with a range, uint32_t shown in hexadecimal), one
// variable every 4 bytes from 0x08001000, in a 1 MiB image of 0xFF bytes. The parameters
// are named g_p1 to g_p2000, so the script can set them by variable, name or number.
#include "benchfiles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>

namespace {

constexpr int paramCount = 2000;
constexpr int tabSize = 40;
constexpr int imageSize = 1 << 20;

QByteArray paramSection(int number)
{
    static const char *const types[] = {"float", "uint8_t", "uint16_t", "uint32_t"};
    static const char *const values[] = {"12.5", "1", "3000", "0x0000000f"};
    static const char *const extras[] = {"", "", "range=100~6000\r\n", "hexdisplay=1\r\n"};
    const int kind = number % 4;
    const QByteArray n = QByteArray::number(number);
    const quint32 address = 0x08001000u + 4u * quint32(number - 1);
    return "[param" + n + "]\r\nvar=g_p" + n + " 0x" + QByteArray::number(address, 16).toUpper() +
           "\r\nname=参数" + n + "\r\ntype=" + types[kind] + "\r\ndesc=参数" + n +
           "的说明\r\nsizeof=" +
           (kind == 1   ? "1"
            : kind == 2 ? "2"
                        : "4") +
           "\r\nvalue=" + values[kind] + "\r\n" + extras[kind] + "\r\n";
}

QByteArray parameterFile()
{
    QByteArray text = "[common]\r\nparams_count=" + QByteArray::number(paramCount) +
                      "\r\nbase_addr=0x08000000\r\nchip_series=MC-DEMO\r\ntabs=";
    const int tabCount = paramCount / tabSize;
    for (int tab = 1; tab <= tabCount; ++tab)
        text += (tab > 1 ? "|P" : "P") + QByteArray::number(tab);
    text += "\r\n";
    for (int tab = 0; tab < tabCount; ++tab) {
        text += "tab" + QByteArray::number(tab + 1) + "param=";
        for (int i = 1; i <= tabSize; ++i)
            text += (i > 1 ? "," : "") + QByteArray::number(tab * tabSize + i);
        text += "\r\n";
    }
    text += "\r\n";
    for (int number = 1; number <= paramCount; ++number)
        text += paramSection(number);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        qWarning("usage: bench_cli_pair FOLDER");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        qWarning("bench_cli_pair: cannot make %s", qUtf8Printable(folder.path()));
        return 1;
    }
    writeFile(folder.filePath(QStringLiteral("Bench.ini")), parameterFile());
    writeFile(folder.filePath(QStringLiteral("Bench.bin")), QByteArray(imageSize, '\xff'));
    return 0;
}
