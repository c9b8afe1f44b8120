#pragma once

#include "paraminfo.h"

#include <QStringList>

class ProfileFile;

// The rules that take a parameter file's values apart.

// Every value of a parameter file is read as its first maxValueLength bytes, as the
// platform routine the files were made for reads it.
constexpr int maxValueLength = 260;

// "tabs": titles split at every "|", empty parts kept; an empty value gives one empty title.
QStringList splitTabTitles(const QString &tabs);
// "tab%dparam": numbers split at every ",", empty parts kept, each signed decimal or 0.
QVector<qint32> parseTabParamNumbers(const QString &text);

// "var": the variable name, a blank, the hexadecimal address (with or without "0x").
// A missing or malformed address reads as 0.
struct VarField
{
    QString name;
    quint32 address = 0;
};
VarField parseVar(const QString &var);

// "range": lower bound "~" upper bound, unsigned decimal each (a bad bound reads as 0).
// Anything but exactly two parts gives no bounds.
struct RangeBounds
{
    quint32 min = 0;
    quint32 max = 0;
};
RangeBounds parseRange(const QString &text);

// "options": entries split at ","; an entry of exactly two "|"-pieces is value and label.
QVector<ParamOption> parseOptions(const QString &text);

// "hexdisplay" is set only by the whole value "1".
bool isHexDisplay(const QString &text);

// The most parameters a file may declare, and the most sections it may hold: far beyond
// the about 2,000 parameters one file can show, and small enough that a corrupt or hostile
// file cannot make a load, a check or the editor take gigabytes.
constexpr int maxParameterSections = 65536;

// Everything a parameter file declares.
struct ParameterTable
{
    qint32 paramCount = 0;
    quint32 baseAddr = 0;
    QString chipSeries;
    QVector<TabInfo> tabs;
    QVector<ParamInfo> params;
    // False when "params_count" names more parameters than the file can hold (a negative
    // count, or more than it has sections): the file is incomplete and params stays empty.
    bool countValid = true;
    // Set, with countValid false, when "params_count" is above maxParameterSections, or
    // the sections are more than that many and [common].
    bool tooLarge = false;
    int sectionCount = 0;
    // False when the file does not describe parameters at all: no [common] section with a
    // "params_count", or a count above 0 without a [param1] section (an empty file, random
    // bytes, another program's settings). It loads as the empty table it reads as, but a
    // caller that works with its parameters refuses it.
    bool describesParameters = true;
    // Set when the "tabs" line is longer than a value is read. tabs then holds the tabs the
    // cut left (the last title perhaps shortened) and lostTabs those it dropped, each with its
    // list as the file gives it: the editor shows none of them.
    bool tabsCut = false;
    QVector<TabInfo> lostTabs{};
};
ParameterTable readParameterTable(const ProfileFile &file);
