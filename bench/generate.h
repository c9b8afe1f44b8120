#pragma once

#include <QString>

// A profile value keeps 259 bytes, so a tab lists about 40 parameter numbers and the tabs
// line holds about 50 short titles: 2,000 shown parameters is about the most one parameter
// file can show.
constexpr int paramsPerTab = 40;
constexpr int maxTabCount = 50;

// The pair of files of a generated project, and how many parameters its tabs list.
struct GeneratedProject
{
    QString parameterPath;
    QString imagePath;
    int tabCount = 0;
    int shownCount = 0; // one editor row each
};

// Writes into folder a parameter file of count parameters shaped as real ones are (the
// four types, option lists, ranges, hex display, Chinese texts, one variable every 4 bytes
// from 0x08001000), and a program image of 0xFF bytes holding them. The first parameters,
// up to 2,000, are listed 40 to a tab; every tab list and the tabs line fit in a profile
// value whole.
GeneratedProject generateProject(const QString &folder, int count);
