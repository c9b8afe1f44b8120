/*
 * Builds a benchmark project on disk: a profile text whose [common] section lists the tab titles
 * and each tab's parameter numbers, followed by one [paramN] section per parameter, and a program
 * image of 0xFF bytes just long enough to cover every variable address. generateProject works out
 * how many parameters the tabs show. It then has commonSection write the header through
 * profileLine, which stops the program rather than write a value a reader would cut. Last it
 * appends paramSection for each index and writes both files.
 */
#include "generate.h"
#include "benchfiles.h"

#include <QByteArray>
#include <QDir>

namespace {

constexpr int maxValueBytes = 259;
constexpr quint32 baseAddr = 0x08000000;
constexpr quint32 firstVarOffset = 0x1000;
constexpr int imageAlignment = 0x1000;

const char *const names[] = {"运行模式", "最高转速", "过流阈值", "故障屏蔽",
                             "加速时间", "减速时间", "额定电流", "母线电压"};

// Parameter i (0-based): every third one an option list, the others cycle through the
// four types; the uint16_t ones carry a range, half of the uint32_t ones show hex.
QByteArray paramSection(int i)
{
    const int number = i + 1;
    const QByteArray name = QByteArray(names[i % 8]) + QByteArray::number(number);
    // Variables sit 4 bytes apart whatever their type's size: parameter 0 at 0x08001000, parameter
    // 3 at 0x0800100C.
    const quint32 address = baseAddr + firstVarOffset + 4 * quint32(i);
    QByteArray type = "uint8_t";
    QByteArray value = "1";
    QByteArray extra;
    // Option lists take precedence over the four-way cycle, so i = 0, 3, 6 are uint8_t lists, i =
    // 1 reaches the uint16_t case and i = 4 the uint8_t value 200.
    if (i % 3 == 0) {
        extra = "options=0|停止,1|正转,2|反转\r\n";
    } else {
        switch (i % 4) {
        case 0:
            value = "200";
            break;
        case 1:
            type = "uint16_t";
            value = "3000";
            extra = "range=100~6000\r\nhexdisplay=0\r\n";
            break;
        case 2:
            type = "uint32_t";
            // i % 8 splits the uint32_t case: i = 2 and 10 get the hex value with hexdisplay=1,
            // while i = 14 and 22 get decimal 100000 and no hexdisplay line.
            value = i % 8 < 4 ? QByteArray("0x0000000f") : QByteArray("100000");
            extra = i % 8 < 4 ? QByteArray("hexdisplay=1\r\n") : QByteArray();
            break;
        default:
            type = "float";
            value = "12.5";
        }
    }
    // sizeof follows the chosen type: 1 for uint8_t, 2 for uint16_t, 4 for both uint32_t and
    // float.
    const int size = type == "uint8_t" ? 1 : type == "uint16_t" ? 2 : 4;
    // The address is uppercase hex padded to 8 digits, e.g. 0x08001004 for parameter 2; each
    // section ends with an empty CRLF line.
    return "[param" + QByteArray::number(number) + "]\r\nvar=g_param" + QByteArray::number(number) +
           " 0x" + QByteArray::number(address, 16).toUpper().rightJustified(8, '0') +
           "\r\nname=" + name + "\r\ntype=" + type + "\r\ndesc=" + name + "的说明，单位见手册" +
           "\r\nsizeof=" + QByteArray::number(size) + "\r\nvalue=" + value + "\r\n" + extra +
           "\r\n";
}

// A line "key=value" whose value a reader keeps whole: a longer value would be cut, and the
// benchmarks would measure less than they say.
QByteArray profileLine(const QByteArray &key, const QByteArray &value)
{
    // Checked while generating, so a benchmark never runs on a file that a reader would see
    // shorter.
    if (value.size() > maxValueBytes)
        qFatal("%s is %d bytes long, more than a profile value keeps", key.constData(),
               int(value.size()));
    return key + '=' + value + "\r\n";
}

// Consecutive runs of parameters, one run per tab, as related parameters sit together.
QByteArray commonSection(int count, int tabCount, int shownCount)
{
    QByteArray titles;
    for (int tab = 0; tab < tabCount; ++tab)
        titles += (tab ? "|G" : "G") + QByteArray::number(tab + 1);
    // params_count is the full count, even when the tabs list fewer parameters than it.
    QByteArray text = "[common]\r\n" + profileLine("params_count", QByteArray::number(count)) +
                      profileLine("base_addr", "0x08000000") +
                      profileLine("chip_series", "MC-DEMO") + profileLine("tabs", titles);
    for (int tab = 0; tab < tabCount; ++tab) {
        const int first = tab * paramsPerTab + 1;
        // Tab t lists t*40+1 up to 40 numbers, stopping at shownCount: with 90 shown, tab 3 lists
        // 81 to 90.
        const int last = qMin(first + paramsPerTab - 1, shownCount);
        QByteArray numbers;
        for (int number = first; number <= last; ++number)
            numbers += (number > first ? "," : "") + QByteArray::number(number);
        text += profileLine("tab" + QByteArray::number(tab + 1) + "param", numbers);
    }
    return text + "\r\n";
}

} // namespace

GeneratedProject generateProject(const QString &folder, int count)
{
    QDir().mkpath(folder);
    // Capped at 40 × 50 = 2,000 shown; a count of 2,500 still writes 2,500 sections but lists only
    // 2,000 in tabs.
    const int shownCount = qMin(count, paramsPerTab * maxTabCount);
    // Ceiling division: 90 shown gives 3 tabs, 80 gives 2, 0 gives none.
    const int tabCount = (shownCount + paramsPerTab - 1) / paramsPerTab;
    QByteArray text = commonSection(count, tabCount, shownCount);
    for (int i = 0; i < count; ++i)
        text += paramSection(i);

    // Offset plus 4 bytes per parameter, rounded up to 4096: 100 parameters need 4096 + 400 = 4496
    // bytes, giving an 8192-byte image.
    const int imageSize =
        (int(firstVarOffset) + 4 * count + imageAlignment - 1) / imageAlignment * imageAlignment;
    const GeneratedProject project{folder + QStringLiteral("/Bench.ini"),
                                   folder + QStringLiteral("/Bench.bin"), tabCount, shownCount};
    writeFile(project.parameterPath, text);
    writeFile(project.imagePath, QByteArray(imageSize, char(0xFF)));
    return project;
}
