/*
 * Proves a save by reading its files back from disk. verifySavedProgram checks the image file and
 * then the companion parameter file through verifySavedValues, and joins the two failure lists in
 * that order. Each check appends a ReadBackFailure through failed, which fills in the problem and
 * the path; the caller then fills in the fields that its problem uses. An unreadable file ends its
 * own check at once, because nothing further can be compared. Differences in bytes, checksum or
 * values are all collected, so one read-back reports every mismatch.
 */
#include "readback.h"

#include "problemtext.h"
#include "projectmodel.h"

#include "image/crc16.h"
#include "image/imagefile.h"
#include "image/imageio.h"
#include "image/programimage.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"
#include "params/valuetext.h"

#include <QCoreApplication>

namespace {

// Returns a reference into the vector, which stays valid only until the next append, so every
// caller finishes filling it before it records another failure.
ReadBackFailure &failed(QVector<ReadBackFailure> *failures, ReadBackProblem problem,
                        const QString &path)
{
    failures->append(ReadBackFailure{});
    ReadBackFailure &failure = failures->last();
    failure.problem = problem;
    failure.path = path;
    return failure;
}

// A file that could not be read back, and why.
void unreadable(QVector<ReadBackFailure> *failures, const QString &path, const QString &reason)
{
    ReadBackFailure &failure = failed(failures, ReadBackProblem::FileUnreadable, path);
    failure.reason = reason;
    failure.text = QCoreApplication::translate("ReadBack", "无法读回: %1").arg(reason);
}

// Where the bytes read back first differ from those written, or, when one is the start
// of the other, their sizes; differsAt says where, with %1 for the offset.
void describeDifference(ReadBackFailure &failure, const QByteArray &back, const QByteArray &written,
                        const QString &differsAt)
{
    // With back "AB" and written "ABC", common is 2 and the loop stops at 2, which equals common,
    // so the text reports the sizes 2 and 3. With back "AX" against written "AB", the loop stops
    // at 1 and differsAt receives "1" in hexadecimal.
    const int common = qMin(back.size(), written.size());
    int offset = 0;
    while (offset < common && back.at(offset) == written.at(offset))
        ++offset;
    failure.offset = offset;
    failure.text = offset == common
                       ? QCoreApplication::translate("ReadBack", "读回 %1 字节, 写入的是 %2 字节")
                             .arg(back.size())
                             .arg(written.size())
                       : differsAt.arg(offset, 0, 16);
}

// Whether a file read back is the bytes written; says where it is not.
bool sameBytes(QVector<ReadBackFailure> *failures, const QString &path, const QByteArray &back,
               const QByteArray &written)
{
    if (back == written)
        return true;
    describeDifference(
        failed(failures, ReadBackProblem::FileBytesDiffer, path), back, written,
        QCoreApplication::translate("ReadBack", "文件偏移 0x%1 处的字节与写入的不同"));
    return false;
}

QString quotedName(const ParamInfo &param)
{
    return QLatin1Char('"') + param.name + QLatin1Char('"');
}

// Whether a text read back is the value written: the same text, or one the type reads
// exactly as the same bits (blanks or the spelling of a number may differ).
bool readsAsWritten(const ParamInfo &param, const QString &back, const QString &written)
{
    // Identical text is accepted without parsing. Otherwise the back text must read exactly and
    // give the same bits as the written text, so a back text that reads only inexactly never
    // passes.
    if (back == written)
        return true;
    const QString type = valueTypeOf(param);
    const ValueReading backReading = readValue(type, back);
    return backReading.exact && backReading.bits == readValue(type, written).bits;
}

QVector<ReadBackFailure> verifyImage(const ProjectModel &model, const SavedProgram &saved)
{
    QVector<ReadBackFailure> failures;
    const FileContent file = readImageFile(saved.imagePath);
    // Nothing of an unreadable image can be compared, so the check ends with this one failure.
    if (!file.status.ok()) {
        unreadable(&failures, saved.imagePath, fileProblemText(file.status));
        return failures;
    }
    // A raw byte mismatch is recorded but the check continues, so the parsed image can still show
    // which parameter or which offset differs.
    sameBytes(&failures, saved.imagePath, file.bytes, saved.fileBytes);
    // The file in the format it was written in, taken back to the flat image it was
    // written from.
    const ImageReadResult read =
        readProgramImage(saved.format, file.bytes, model.project().table.baseAddr);
    if (!read.ok()) {
        unreadable(&failures, saved.imagePath, imageReadErrorText(*read.error));
        return failures;
    }
    const QByteArray &image = read.image.bytes;
    const auto fail = [&failures, &saved](ReadBackProblem problem) -> ReadBackFailure & {
        return failed(&failures, problem, saved.imagePath);
    };

    // The CRC is taken over the flat image parsed from the file, not over the file's bytes,
    // because that is what the name's checksum was computed from.
    const quint16 crc = crc16(image);
    if (crc != saved.crc) {
        ReadBackFailure &failure = fail(ReadBackProblem::ChecksumDiffers);
        failure.expected = formatCrc16(saved.crc);
        failure.found = formatCrc16(crc);
        failure.text = QCoreApplication::translate("ReadBack", "校验和为 %1, 与文件名中的 %2 不符")
                           .arg(failure.found, failure.expected);
    }

    bool paramsWritten = true;
    for (const ParameterValue &value : saved.values) {
        // value.number is 1-based, as savedValues writes it.
        const int index = value.number - 1;
        const ParamInfo &param = model.params().at(index);
        if (param.size != 1 && param.size != 2 && param.size != 4)
            continue;
        // Each parameter is compared at the same offset in the written image and in the image read
        // back. mid clips at the end, so a shorter read-back gives fewer bytes and counts as
        // different.
        const int offset = int(paramOffset(param.address, model.project().imageBase));
        const QByteArray expected = saved.image.mid(offset, param.size);
        const QByteArray found = image.mid(offset, param.size);
        if (found == expected)
            continue;
        paramsWritten = false;
        ReadBackFailure &failure = fail(ReadBackProblem::ParamBytesDiffer);
        failure.param = index;
        failure.offset = offset;
        failure.expected = QString::fromLatin1(expected.toHex(' '));
        failure.found = QString::fromLatin1(found.toHex(' '));
        failure.text =
            QCoreApplication::translate("ReadBack", "参数 %1 的字节读回为 %2, 写入的是 %3")
                .arg(quotedName(param), failure.found, failure.expected);
    }

    // The whole-image comparison runs only when every parameter matched, so a parameter difference
    // is not reported a second time as an image difference.
    if (paramsWritten && image != saved.image) {
        describeDifference(
            fail(ReadBackProblem::ImageBytesDiffer), image, saved.image,
            QCoreApplication::translate("ReadBack", "偏移 0x%1 处的字节与写入的不同"));
    }
    return failures;
}

} // namespace

QVector<ReadBackFailure> verifySavedProgram(const ProjectModel &model, const SavedProgram &saved)
{
    return verifyImage(model, saved) +
           verifySavedValues(model, saved.configPath, saved.values, saved.configBytes);
}

QVector<ReadBackFailure> verifySavedValues(const ProjectModel &model, const QString &path,
                                           const QVector<ParameterValue> &values,
                                           const std::optional<QByteArray> &written)
{
    QVector<ReadBackFailure> failures;
    const FileContent read = readParameterFileBytes(path);
    if (!read.status.ok()) {
        unreadable(&failures, path, fileProblemText(read.status));
        return failures;
    }
    // The raw bytes are compared only when the caller gives them; the values are checked either
    // way.
    if (written)
        sameBytes(&failures, path, read.bytes, *written);
    const QByteArray &content = read.bytes;
    // Only the keys written are read back, by the rules a load reads them with: the count,
    // and each "value" cut as every value is.
    const ProfileFile file(path, content);
    const qint32 count =
        qint32(readProfileNumber(file, QStringLiteral("common"), QStringLiteral("params_count")));
    // A negative count, or one above the number of sections in the file, ends the check before any
    // value is read.
    if (count < 0 || count > file.sectionCount()) {
        failed(&failures, ReadBackProblem::ParamCountInvalid, path).text =
            QCoreApplication::translate("ReadBack", "读回的 params_count 无效");
        return failures;
    }
    for (const ParameterValue &value : values) {
        const int index = value.number - 1;
        const ParamInfo &param = model.params().at(index);
        const QString written = QString::fromUtf8(value.text);
        // A parameter at or past count reads back as empty text. For example, with count 3 the
        // value numbered 5 has index 4, which is past count, so its back text is empty and
        // readsAsWritten compares empty text with the written text.
        const QString back =
            index < count
                ? QString::fromUtf8(file.readProfileString(
                      "param" + QByteArray::number(value.number), "value", maxValueLength))
                : QString();
        if (readsAsWritten(param, back, written))
            continue;
        ReadBackFailure &failure = failed(&failures, ReadBackProblem::ValueDiffers, path);
        failure.param = index;
        failure.expected = written;
        failure.found = back;
        failure.text =
            QCoreApplication::translate("ReadBack", "参数 %1 读回的值 %2 与写入的 %3 不同")
                .arg(quotedName(param), back, written);
    }
    return failures;
}
