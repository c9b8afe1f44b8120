#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace detail {
// Entry i is the register after byte i, placed in the high byte of a zero register, has
// gone through eight MSB-first steps of the polynomial 0x1021.
constexpr std::array<quint16, 256> makeCrc16Table()
{
    std::array<quint16, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned reg = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            reg = (reg & 0x8000) ? (reg << 1) ^ 0x1021 : reg << 1;
        table[i] = static_cast<quint16>(reg & 0xFFFF);
    }
    return table;
}
} // namespace detail

// The lookup table of CRC-16/XMODEM, built by the compiler.
inline constexpr std::array<quint16, 256> crc16Table = detail::makeCrc16Table();

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, not reflected, no final xor): the
// checksum a program image is named and checked by.
quint16 crc16(const char *data, quint32 length);
quint16 crc16(const QByteArray &data);

// Four lower-case hex digits with leading zeros and no prefix: "00ff", "31c3".
QString formatCrc16(quint16 crc);
