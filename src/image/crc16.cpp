#include "crc16.h"

quint16 crc16(const char *data, quint32 length)
{
    quint16 reg = 0;
    for (quint32 i = 0; i < length; ++i) {
        const auto byte = static_cast<quint8>(data[i]);
        reg = static_cast<quint16>((reg << 8) ^ crc16Table[((reg >> 8) ^ byte) & 0xFF]);
    }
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
