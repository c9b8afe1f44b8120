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

// Table k gives the register after byte i and then k zero bytes, so that eight bytes are
// taken in one step of eight independent lookups ("slicing by eight").
constexpr std::array<std::array<quint16, 256>, 8> makeCrc16Slices()
{
    std::array<std::array<quint16, 256>, 8> slices{};
    slices[0] = makeCrc16Table();
    for (unsigned k = 1; k < 8; ++k) {
        for (unsigned i = 0; i < 256; ++i) {
            const quint16 previous = slices[k - 1][i];
            slices[k][i] = static_cast<quint16>((previous << 8) ^ slices[0][previous >> 8]);
        }
    }
    return slices;
}
} // namespace detail

// The lookup tables of CRC-16/XMODEM, built by the compiler; the first is the classic
// one-byte table.
inline constexpr std::array<std::array<quint16, 256>, 8> crc16Slices = detail::makeCrc16Slices();
inline constexpr const std::array<quint16, 256> &crc16Table = crc16Slices[0];

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, not reflected, no final xor): the
// checksum a program image is named and checked by.
quint16 crc16(const char *data, quint32 length);
quint16 crc16(const QByteArray &data);

// Four lower-case hex digits with leading zeros and no prefix: "00ff", "31c3".
QString formatCrc16(quint16 crc);
