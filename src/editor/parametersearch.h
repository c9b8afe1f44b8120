#pragma once

#include <QString>

struct ParamInfo;

// What the search finds a parameter by, without regard to case: its name, variable or
// description holding the query, or its address. A query starting with "0x" finds the
// parameter whose bytes hold that address (address <= query < address + sizeof) and the
// addresses whose text ("0x08007c04") begins with it; without "0x", a query of four or more
// hexadecimal digits finds the addresses whose text holds it ("7C0C" finds 0x08007C0C).
// Shorter queries look at names, variables and descriptions only, so "8" does not find
// every address.
class ParameterSearch
{
public:
    explicit ParameterSearch(const QString &query = QString());

    bool isEmpty() const { return m_query.isEmpty(); }
    // What the search looks through besides the address, made once per parameter: the
    // name, variable and description in lower case.
    static QString searchTextOf(const ParamInfo &param);
    bool matches(const QString &searchText, const ParamInfo &param) const;

private:
    enum class AddressRule
    {
        None,
        Prefixed, // "0x" and hexadecimal digits: the bytes that hold it, or a text prefix
        Digits,   // four or more hexadecimal digits: inside the address text
    };

    QString m_query; // trimmed, lower case
    AddressRule m_addressRule = AddressRule::None;
    // The query's hexadecimal digits as a number, and how many there are.
    quint32 m_address = 0;
    int m_digitCount = 0;
};
