#include "crc16.h"

quint16 crc16(const char *data, quint32 length)
{
    const auto *byte = reinterpret_cast<const quint8 *>(data);
    const auto *const end = byte + length;
    const auto &t = crc16Slices;
    quint16 reg = 0;
    // The register meets the first two of each eight bytes; the other six only shift
    // through, so their lookups do not wait for it.
    for (; end - byte >= 8; byte += 8) {
        reg = static_cast<quint16>(t[7][byte[0] ^ (reg >> 8)] ^ t[6][byte[1] ^ (reg & 0xFF)] ^
                                   t[5][byte[2]] ^ t[4][byte[3]] ^ t[3][byte[4]] ^ t[2][byte[5]] ^
                                   t[1][byte[6]] ^ t[0][byte[7]]);
    }
    for (; byte != end; ++byte)
        reg = static_cast<quint16>((reg << 8) ^ t[0][((reg >> 8) ^ *byte) & 0xFF]);
    return reg;
}

quint16 crc16(const QByteArray &data)
{
    return crc16(data.constData(), static_cast<quint32>(data.size()));
}

QString formatCrc16(quint16 crc)
{
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0'));
}
