#pragma once

#include <QString>

struct ParamInfo;

// What the search finds a parameter by: its name, variable, address or description holding
// the query, without regard to case; an address also when typed without its leading zeros
// ("0x8007c04" finds 0x08007C04).
class ParameterSearch
{
public:
    explicit ParameterSearch(const QString &query = QString());

    bool isEmpty() const { return m_query.isEmpty(); }
    // What the search looks through, made once per parameter: its texts in lower case.
    static QString searchTextOf(const ParamInfo &param);
    bool matches(const QString &searchText, quint32 address) const;

private:
    QString m_query; // trimmed, lower case
    bool m_isAddress = false;
    quint32 m_address = 0;
};
