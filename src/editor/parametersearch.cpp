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

// Whether the address, as its eight hexadecimal digits ("08007c04"), holds the given
// digits: at its start only, or anywhere. Compared as numbers, as formatting every address
// at every keystroke would cost most of the search.
bool addressHoldsDigits(quint32 address, quint32 digits, int count, bool atStartOnly)
{
    if (count == 0)
        return true;
    const quint32 mask = count >= 8 ? 0xFFFFFFFFu : (1u << (4 * count)) - 1;
    for (int shift = 8 - count; shift >= 0; --shift) {
        if (((address >> (4 * shift)) & mask) == digits)
            return true;
        if (atStartOnly)
            break;
    }
    return false;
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
        m_digitCount = digits.size();
    } else if (m_query.size() >= 4 && m_query.size() <= 8 && isHexDigits(m_query)) {
        m_addressRule = AddressRule::Digits;
        m_address = m_query.toUInt(nullptr, 16);
        m_digitCount = m_query.size();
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
        return holdsAddress(param, m_address) ||
               addressHoldsDigits(param.address, m_address, m_digitCount, true);
    case AddressRule::Digits:
        return addressHoldsDigits(param.address, m_address, m_digitCount, false);
    case AddressRule::None:
        break;
    }
    return false;
}
