#pragma once

#include "project/project.h"

#include <optional>

class Report;

// The commands' input files, read as the window reads them, with the reason in English
// when one cannot be used. Every such failure is a FileError.

// What is wrong with a params_count that names more parameters than the file holds.
QString paramCountProblem(qint32 paramCount);
// Why a pair did not load, naming the file; empty text when it did.
QString loadProblemText(const PairLoad &load);
// The pair as loadPair loads it, or nothing once the reason is reported.
std::optional<Project> loadProject(const QString &programPath, const QString &configPath,
                                   Report &report);
// A parameter file alone, read as loadPair reads one: the project's parameter file fields,
// without an image.
std::optional<Project> loadParameterFile(const QString &configPath, Report &report);
// A program image in the format its suffix names, flat from its lowest address (a flat
// binary at binaryBase).
std::optional<ProgramImage> loadImage(const QString &programPath, quint32 binaryBase,
                                      Report &report);
// Why a file could not be read or written, in English.
QString fileProblemWords(const FileStatus &status);
