/*
 * Turns the model's edited values into what a save writes. isSavedParameter picks the parameters
 * both saves take, savedValues renders their text as numbered "value" keys, and patchedProgram
 * copies the loaded image and writes each value's bytes at its address. patchedImage and
 * programSave both build on patchedProgram, so a failed patch leaves either empty. programSave
 * adds the CRC-16 of the flat bytes and a proposed file name, and saveParameterValues hands
 * savedValues to the parameter writer.
 */
#include "projectsave.h"

#include "projectmodel.h"

#include "image/crc16.h"
#include "image/programimage.h"
#include "image/savedname.h"
#include "params/valuetext.h"

bool isSavedParameter(const ProjectModel &model, int index)
{
    // Both conditions must hold: a hidden parameter, or one whose form is Unsupported, is neither
    // checked for validity nor written.
    return model.isShown(index) && valueFormOf(model.params().at(index)) != ValueForm::Unsupported;
}

int firstInvalidValue(const ProjectModel &model)
{
    for (int i = 0; i < model.paramCount(); ++i) {
        if (isSavedParameter(model, i) && !model.isValid(i))
            return i;
    }
    return -1;
}

QVector<ParameterValue> savedValues(const ProjectModel &model)
{
    QVector<ParameterValue> values;
    for (int i = 0; i < model.paramCount(); ++i) {
        // A saved parameter for which writtenValueText gives no text is skipped, as is every
        // unsaved one; key numbers are 1-based, so table index 0 becomes number 1.
        if (const auto text = isSavedParameter(model, i)
                                  ? writtenValueText(model.params().at(i), model.value(i))
                                  : std::nullopt)
            values.append(ParameterValue{i + 1, text->toUtf8()});
    }
    return values;
}

std::optional<ProgramImage> patchedProgram(const ProjectModel &model)
{
    const Project &project = model.project();
    ProgramImage program{project.imageFormat, project.imageBase, project.image,
                         project.imageLayout};
    for (int i = 0; i < model.paramCount(); ++i) {
        const ParamInfo &param = model.params().at(i);
        // Only sizes 1, 2 and 4 have bytes to patch; a saved parameter of any other size leaves
        // the image as loaded.
        if (!isSavedParameter(model, i) || (param.size != 1 && param.size != 2 && param.size != 4))
            continue;
        const quint32 offset = paramOffset(param.address, program.startAddress);
        // A single range the image cannot cover, or a single failed patch, discards the whole
        // image rather than returning it partly patched.
        if (!program.cover(offset, quint32(param.size)) ||
            !patchValue(program.bytes, offset, model.value(i), param.size))
            return std::nullopt;
    }
    return program;
}

std::optional<QByteArray> patchedImage(const ProjectModel &model)
{
    if (const std::optional<ProgramImage> program = patchedProgram(model))
        return program->bytes;
    return std::nullopt;
}

std::optional<ProgramSave> programSave(const ProjectModel &model, const QDate &date,
                                       std::optional<ImageFormat> savedAs)
{
    std::optional<ProgramImage> program = patchedProgram(model);
    if (!program)
        return std::nullopt;
    ProgramSave save;
    save.checksum = crc16(program->bytes);
    const QString &opened = model.project().programPath;
    // The suffix comes from savedAs when it is given and from the loaded format otherwise; the
    // checksum is part of the name, so it has to be computed before the name is built.
    save.fileName = proposedProgramName(programStem(opened), date, save.checksum,
                                        savedSuffix(savedAs.value_or(program->format), opened));
    save.program = std::move(*program);
    return save;
}

FileStatus saveParameterValues(const ProjectModel &model, const QString &path)
{
    return writeParameterValues(path, model.project().configContent, savedValues(model));
}
