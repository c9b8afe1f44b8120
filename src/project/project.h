#pragma once

#include "image/imageio.h"
#include "params/fileaccess.h"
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
    // The program image, flat: a HEX or S-record file's data from its lowest address, gaps
    // filled with 0xFF.
    QByteArray image;
    // The address of the image's first byte: a parameter lies at its address minus this.
    // For a binary file the parameter file's base_addr; for HEX and S-record the file's
    // lowest address.
    quint32 imageBase = 0;
    // The program file's format, and what writing the image back in it needs.
    ImageFormat imageFormat = ImageFormat::Binary;
    ImageLayout imageLayout;
};

// Why a pair did not load. The steps run in this order and stop at the first problem.
enum class LoadProblem
{
    None,
    ConfigUnreadable,    // the parameter file could not be read in full: fileStatus
    ParamCountInvalid,   // "params_count" names more parameters than the file holds
    ProgramUnreadable,   // the program file could not be read in full (fileStatus), or its
                         // HEX or S-record content is refused (imageError)
    AddressOutsideImage, // a parameter's first byte lies beyond the image
};

struct PairLoad
{
    LoadProblem problem = LoadProblem::None;
    // Why a file could not be read, and why a HEX or S-record file's content was refused.
    FileStatus fileStatus;
    std::optional<ImageReadError> imageError;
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
