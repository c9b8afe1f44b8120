/*
 * Builds the flat patched image through patchedImage, then its CRC-16, then a name from the loaded
 * program's stem, the date and that checksum. A failed patch gives nothing.
 */
#include "savedprogram.h"

#include "projectmodel.h"
#include "projectsave.h"

#include "image/crc16.h"
#include "image/savedname.h"

std::optional<SavedProgram> savedProgram(const ProjectModel &model, const QDate &date)
{
    std::optional<QByteArray> image = patchedImage(model);
    if (!image)
        return std::nullopt;
    SavedProgram saved;
    saved.image = std::move(*image);
    saved.checksum = crc16(saved.image);
    saved.fileName =
        proposedProgramName(programStem(model.project().programPath), date, saved.checksum);
    return saved;
}
