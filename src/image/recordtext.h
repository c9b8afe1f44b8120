#pragma once

#include "flatimage.h"

#include <QByteArray>

#include <array>

// The text side of HEX and S-record files: lines, hex digit pairs, record lines written.

// Flags of a character's entry in hexDigitTable, above the digit's value in the low four
// bits: the case of a letter digit, or no digit at all.
constexpr quint8 hexLowerCase = 0x10;
constexpr quint8 hexUpperCase = 0x20;
constexpr quint8 notHexDigit = 0x40;

namespace detail {
constexpr std::array<quint8, 256> makeHexDigitTable()
{
    std::array<quint8, 256> table{};
    for (unsigned c = 0; c < 256; ++c) {
        if (c >= '0' && c <= '9')
            table[c] = quint8(c - '0');
        else if (c >= 'a' && c <= 'f')
            table[c] = quint8(c - 'a' + 10) | hexLowerCase;
        else if (c >= 'A' && c <= 'F')
            table[c] = quint8(c - 'A' + 10) | hexUpperCase;
        else
            table[c] = notHexDigit;
    }
    return table;
}
} // namespace detail

inline constexpr std::array<quint8, 256> hexDigitTable = detail::makeHexDigitTable();

// The value of size bytes, most significant first.
inline quint32 readBigEndian(const quint8 *bytes, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// Decodes pairs of hex digits from text into out. False when a character is not a hex
// digit; caseFlags gathers the case flags of the letter digits.
bool decodeHexPairs(const char *text, int pairs, quint8 *out, quint8 &caseFlags);

// The lines of a record file, one at a time, without their line ending (LF or CRLF) and
// trailing blanks; blank lines are passed over but counted.
class RecordLines
{
public:
    explicit RecordLines(const QByteArray &file);

    // Moves to the next line that is not blank; false at the end of the file.
    bool next();
    const char *text() const { return m_text; }
    int length() const { return m_length; }
    int number() const { return m_number; }

    // Whether the first line ending is CRLF, and whether the file ends with a line ending.
    bool crlf() const { return m_crlf; }
    bool finalLineEnd() const { return m_finalLineEnd; }

private:
    const char *m_pos;
    const char *m_end;
    const char *m_text = nullptr;
    int m_length = 0;
    int m_number = 0;
    bool m_sawLineEnd = false;
    bool m_crlf = false;
    bool m_finalLineEnd;
};

// Keeps in the layout how a file's text was written, so that writing it again gives the same
// text: its line ending, whether it ends with one, and the case of its hex digits (lower
// only where no upper-case digit was seen).
void keepTextStyle(ImageLayout &layout, const RecordLines &lines, quint8 caseFlags);

// Builds a file of record lines: a start code, bytes as hex pairs, a checksum byte.
class RecordTextWriter
{
public:
    RecordTextWriter(bool lowerCase, bool crlf, qint64 expectedSize);

    // Starts a line with its start code (":", "S1"...).
    void begin(const char *startCode);
    void bytes(const quint8 *data, int size);
    void bytes(const char *data, int size) { bytes(reinterpret_cast<const quint8 *>(data), size); }
    // Adds size bytes of value, most significant first.
    void bigEndian(quint32 value, int size);
    // The low byte of the sum of the bytes since begin().
    quint8 sum() const { return m_sum; }
    // Ends the line with its checksum byte and line ending.
    void end(quint8 checksum);

    // The text; without the last line ending when finalLineEnd is false.
    QByteArray take(bool finalLineEnd);

private:
    void reserveLine();
    void pair(quint8 byte);

    const char *m_digits;
    bool m_crlf;
    QByteArray m_text;
    char *m_out = nullptr;
    qint64 m_size = 0;
    quint8 m_sum = 0;
};
