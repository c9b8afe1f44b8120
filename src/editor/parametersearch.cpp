#include "parametersearch.h"

#include "params/paraminfo.h"

ParameterSearch::ParameterSearch(const QString &query) : m_query(query.trimmed().toLower())
{
    if (m_query.startsWith(QLatin1String("0x")))
        m_address = m_query.mid(2).toUInt(&m_isAddress, 16);
}

QString ParameterSearch::searchTextOf(const ParamInfo &param)
{
    return (param.name + QLatin1Char('\n') + param.varName + QLatin1Char('\n') +
            QStringLiteral("0x%1").arg(param.address, 8, 16, QLatin1Char('0')) + QLatin1Char('\n') +
            param.desc)
        .toLower();
}

bool ParameterSearch::matches(const QString &searchText, quint32 address) const
{
    return m_query.isEmpty() || searchText.contains(m_query) ||
           (m_isAddress && address == m_address);
}
