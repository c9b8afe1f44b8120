#pragma once

#include "exitstatus.h"

#include "project/project.h"

#include <optional>

class Report;

// The commands' input files, read as the window reads them, with the reason in English
// when one cannot be used. Every such failure is a FileError.

// What a file that describes no parameters is, in English.
QString notAParameterFileWords();
// What is wrong with a params_count that names more parameters than the file holds, or
// more than Torvane reads (as the sections may).
QString paramCountProblem(const ParameterTable &table);
// Why a pair did not load, naming the file; empty text when it did.
QString loadProblemText(const PairLoad &load);
// The pair as loadPair loads it, or nothing once the reason is reported. A parameter file
// that describes no parameters is refused too, as wrong usage (*failure says which).
std::optional<Project> loadProject(const QString &programPath, const QString &configPath,
                                   Report &report, ExitStatus *failure);
// A parameter file alone, read as loadPair reads one: the project's parameter file fields,
// without an image; refused as loadProject refuses one.
std::optional<Project> loadParameterFile(const QString &configPath, Report &report,
                                         ExitStatus *failure);
// A program image in the format its suffix names, flat from its lowest address (a flat
// binary at binaryBase).
std::optional<ProgramImage> loadImage(const QString &programPath, quint32 binaryBase,
                                      Report &report);
// Why a file could not be read or written, in English.
QString fileProblemWords(const FileStatus &status);
