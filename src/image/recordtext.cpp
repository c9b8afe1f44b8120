#include "recordtext.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// Entry first | second << 8: the byte that the digit pair "first second" spells, and in the
// high byte the flags of both characters from hexDigitTable. One lookup a byte is several
// times faster than one a digit; valid text touches only a few pages of the table.
constexpr std::array<quint16, 65536> makeHexPairTable()
{
    std::array<quint16, 65536> table{};
    for (unsigned second = 0; second < 256; ++second) {
        for (unsigned first = 0; first < 256; ++first) {
            const unsigned high = hexDigitTable[first];
            const unsigned low = hexDigitTable[second];
            table[first | second << 8] =
                quint16((((high & 0x0F) << 4) | (low & 0x0F)) | ((high | low) & 0xF0) << 8);
        }
    }
    return table;
}

// Not constexpr: building it takes more constant-evaluation steps than clang and MSVC allow
// by default, so those compilers fill it at start-up.
const std::array<quint16, 65536> hexPairTable = makeHexPairTable();
} // namespace

bool decodeHexPairs(const char *text, int pairs, quint8 *out, quint8 &caseFlags)
{
    const auto *chars = reinterpret_cast<const quint8 *>(text);
    unsigned flags = 0;
    for (int i = 0; i < pairs; ++i) {
        const quint16 entry = hexPairTable[chars[2 * i] | chars[2 * i + 1] << 8];
        flags |= entry;
        out[i] = quint8(entry);
    }
    caseFlags |= quint8(flags >> 8);
    return !((flags >> 8) & notHexDigit);
}

RecordLines::RecordLines(const QByteArray &file)
    : m_pos(file.constData()), m_end(file.constData() + file.size()),
      m_finalLineEnd(file.endsWith('\n'))
{}

bool RecordLines::next()
{
    while (m_pos != m_end) {
        const auto newline = static_cast<const char *>(std::memchr(m_pos, '\n', m_end - m_pos));
        const char *lineEnd = newline ? newline : m_end;
        m_text = m_pos;
        m_pos = newline ? newline + 1 : m_end;
        ++m_number;
        if (newline && !m_sawLineEnd) {
            m_sawLineEnd = true;
            m_crlf = lineEnd != m_text && lineEnd[-1] == '\r';
        }
        while (lineEnd != m_text &&
               (lineEnd[-1] == '\r' || lineEnd[-1] == ' ' || lineEnd[-1] == '\t'))
            --lineEnd;
        m_length = int(lineEnd - m_text);
        if (m_length != 0)
            return true;
    }
    return false;
}

namespace {
// The longest line a record can make: a start code of two characters, 255 counted bytes
// and five more as hex pairs, the checksum and a line ending.
constexpr int longestLine = 2 + 2 * (255 + 6) + 2;
} // namespace

RecordTextWriter::RecordTextWriter(bool lowerCase, bool crlf, qint64 expectedSize)
    : m_digits(lowerCase ? "0123456789abcdef" : "0123456789ABCDEF"), m_crlf(crlf)
{
    m_text.resize(int(std::min<qint64>(expectedSize + longestLine, INT_MAX / 2)));
    m_out = m_text.data();
}

void RecordTextWriter::reserveLine()
{
    if (m_size + longestLine <= m_text.size())
        return;
    m_text.resize(int(std::min<qint64>(2 * m_text.size() + longestLine, INT_MAX)));
    m_out = m_text.data();
}

void RecordTextWriter::pair(quint8 byte)
{
    m_out[m_size] = m_digits[byte >> 4];
    m_out[m_size + 1] = m_digits[byte & 0x0F];
    m_size += 2;
}

void RecordTextWriter::begin(const char *startCode)
{
    reserveLine();
    const auto length = std::strlen(startCode);
    std::memcpy(m_out + m_size, startCode, length);
    m_size += qint64(length);
    m_sum = 0;
}

void RecordTextWriter::bytes(const quint8 *data, int size)
{
    quint8 sum = m_sum;
    for (int i = 0; i < size; ++i) {
        pair(data[i]);
        sum = quint8(sum + data[i]);
    }
    m_sum = sum;
}

void RecordTextWriter::bigEndian(quint32 value, int size)
{
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) {
        const auto byte = quint8(value >> shift);
        pair(byte);
        m_sum = quint8(m_sum + byte);
    }
}

void RecordTextWriter::end(quint8 checksum)
{
    pair(checksum);
    if (m_crlf)
        m_out[m_size++] = '\r';
    m_out[m_size++] = '\n';
}

QByteArray RecordTextWriter::take(bool finalLineEnd)
{
    qint64 size = m_size;
    if (!finalLineEnd && size > 0)
        size -= m_crlf ? 2 : 1;
    m_text.resize(int(size));
    m_out = nullptr;
    m_size = 0;
    return std::move(m_text);
}

void keepTextStyle(ImageLayout &layout, const RecordLines &lines, quint8 caseFlags)
{
    layout.crlf = lines.crlf();
    layout.finalLineEnd = lines.finalLineEnd();
    layout.lowerCaseHex = (caseFlags & hexLowerCase) && !(caseFlags & hexUpperCase);
}
