#include "parametersearch.h"

#include "params/paraminfo.h"

namespace {

// Lower-case hexadecimal digits, as a query is once lowered.
bool isHexDigits(QStringView text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return !text.isEmpty();
}

QString addressText(quint32 address)
{
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}

// Whether the parameter's bytes hold the address; a parameter of no size holds its first.
bool holdsAddress(const ParamInfo &param, quint32 address)
{
    const quint64 size = quint64(qMax(param.size, 1));
    return address >= param.address && quint64(address) - param.address < size;
}

} // namespace

ParameterSearch::ParameterSearch(const QString &query) : m_query(query.trimmed().toLower())
{
    const QStringView digits = QStringView(m_query).mid(2);
    if (m_query.startsWith(QLatin1String("0x")) && digits.size() <= 8 && isHexDigits(digits)) {
        m_addressRule = AddressRule::Prefixed;
        m_address = digits.toString().toUInt(nullptr, 16);
    } else if (m_query.size() >= 4 && isHexDigits(m_query)) {
        m_addressRule = AddressRule::Digits;
    }
}

QString ParameterSearch::searchTextOf(const ParamInfo &param)
{
    return (param.name + QLatin1Char('\n') + param.varName + QLatin1Char('\n') + param.desc)
        .toLower();
}

bool ParameterSearch::matches(const QString &searchText, const ParamInfo &param) const
{
    if (m_query.isEmpty() || searchText.contains(m_query))
        return true;
    switch (m_addressRule) {
    case AddressRule::Prefixed:
        return holdsAddress(param, m_address) || addressText(param.address).startsWith(m_query);
    case AddressRule::Digits:
        return addressText(param.address).contains(m_query);
    case AddressRule::None:
        break;
    }
    return false;
}
