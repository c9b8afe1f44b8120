#pragma once

#include <QString>

// The pair of files of a generated project.
struct GeneratedProject
{
    QString parameterPath;
    QString imagePath;
};

// Writes into folder a parameter file of count parameters spread over 20 tabs, shaped as
// real ones are (the four types, option lists, ranges, hex display, Chinese texts, one
// variable every 4 bytes from 0x08001000), and a program image of 0xFF bytes holding them.
GeneratedProject generateProject(const QString &folder, int count);
