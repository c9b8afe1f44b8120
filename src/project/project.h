#pragma once

#include "params/parameterfile.h"

#include <QByteArray>
#include <QString>

// A pair of files as it was loaded: what the parameter file declares and the program image
// it describes. It never changes once loaded; the values being edited live in ProjectModel.
struct Project
{
    QString configPath;
    QString programPath;
    // The parameter file's bytes as read: a parameter file saved where none exists starts
    // as a copy of them, so that it holds what the user saw even if the file changed since.
    QByteArray configContent;
    ParameterTable table;
    QByteArray image;
    // The address of the image's first byte: a parameter lies at its address minus this.
    quint32 imageBase = 0;
};

// Why a pair did not load. The steps run in this order and stop at the first problem.
enum class LoadProblem
{
    None,
    ConfigUnreadable,    // the parameter file could not be read in full
    ParamCountInvalid,   // "params_count" names more parameters than the file holds
    ProgramUnreadable,   // the program file could not be read in full
    AddressOutsideImage, // a parameter's first byte lies beyond the image
};

struct PairLoad
{
    LoadProblem problem = LoadProblem::None;
    // The system's reason for a file that could not be read.
    QString reason;
    // The project as far as loading got: the table once the parameter file was read, the
    // image once the program file was read.
    Project project;

    bool ok() const { return problem == LoadProblem::None; }
    // Whether the parameter file was read, so its table can be reported.
    bool configRead() const { return problem != LoadProblem::ConfigUnreadable; }
};

// Reads the parameter file, then the program file, and checks every parameter's address
// against the image: the one loading pipeline of the window, the benchmarks and the
// command-line tool.
PairLoad loadPair(const QString &configPath, const QString &programPath);
