#pragma once

#include <QString>
#include <QVector>

// One entry of a parameter's option list: the value written to the file and its label.
struct ParamOption
{
    quint32 value = 0;
    QString text;
};

// One parameter of a parameter file: its definition and its value as the file gives it.
struct ParamInfo
{
    QString varName;
    QString name;
    QString type;
    QString desc;
    qint32 hexDisplay = 0;
    quint32 address = 0;
    qint32 size = 0;
    // The loaded value: the number masked to the type's width, or the bits of a
    // single-precision float; 0 for any other type.
    quint32 value = 0;
    // The "value" key as the file spells it, kept for the types the editor cannot show.
    QString valueText;
    // Whether value is exactly what valueText says (readValue's verdict): false when loading
    // changed it (masked, negative, not a number) and for any other type.
    bool valueExact = true;
    quint32 rangeMin = 0;
    quint32 rangeMax = 0;
    QString rangeText;
    QVector<ParamOption> options;
};

// One editor tab: its title and the 1-based numbers of the parameters it shows.
struct TabInfo
{
    QString title;
    QVector<qint32> paramNumbers;
    // Set when the file's list is longer than a profile value is read: paramNumbers is then
    // what the cut left, and lostParamNumbers the whole list's numbers from the first one the
    // cut dropped or shortened, so that a check can name the parameters the tab lost.
    bool listCut = false;
    QVector<qint32> lostParamNumbers{};
};
