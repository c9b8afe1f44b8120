/*
 * Loads a parameter file and its program image into one Project, stopping at the first failed step
 * and recording in PairLoad why it stopped and how far it got.
 */
#include "project.h"

#include "image/imagefile.h"
#include "image/programimage.h"
#include "params/profilefile.h"

PairLoad loadPair(const QString &configPath, const QString &programPath)
{
    PairLoad load;
    Project &project = load.project;
    project.configPath = configPath;
    project.programPath = programPath;
    FileContent config = readParameterFileBytes(configPath);
    if (!config.status.ok()) {
        load.problem = LoadProblem::ConfigUnreadable;
        load.fileStatus = config.status;
        return load;
    }
    project.configContent = config.bytes;
    // The table is parsed from the bytes just kept, so configContent and the table describe the
    // same text.
    project.table = readParameterTable(ProfileFile(configPath, project.configContent));
    if (!project.table.countValid) {
        load.problem = LoadProblem::ParamCountInvalid;
        return load;
    }
    ProgramFile program =
        readProgramFile(programPath, imageFormatOf(programPath), project.table.baseAddr);
    if (!program.ok()) {
        load.problem = LoadProblem::ProgramUnreadable;
        load.fileStatus = program.status;
        load.imageError = program.error;
        return load;
    }
    project.image = std::move(program.image.bytes);
    project.imageBase = program.image.startAddress;
    project.imageFormat = program.image.format;
    project.imageLayout = std::move(program.image.layout);
    const QVector<ParamInfo> &params = project.table.params;
    // Checks all parameters; a negative result means none lies beyond the image. This problem does
    // not clear the project, which is already complete.
    if (firstParamOutsideImage(params, params.size(), project.imageBase, project.image.size()) >= 0)
        load.problem = LoadProblem::AddressOutsideImage;
    return load;
}
