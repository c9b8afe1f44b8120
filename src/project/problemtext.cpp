#include "problemtext.h"

#include "image/imageio.h"
#include "params/fileaccess.h"

#include <QCoreApplication>

namespace {

QString withReason(const QString &text, const QString &reason)
{
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}

QString imageProblemText(ImageReadProblem problem)
{
    switch (problem) {
    case ImageReadProblem::BadChecksum:
        return QCoreApplication::translate("Problem", "记录的校验和不对");
    case ImageReadProblem::NotHexadecimal:
        return QCoreApplication::translate("Problem", "含有非十六进制字符");
    case ImageReadProblem::ShortRecord:
        return QCoreApplication::translate("Problem", "记录比其长度字段短");
    case ImageReadProblem::MalformedRecord:
        return QCoreApplication::translate("Problem", "记录格式错误");
    case ImageReadProblem::UnknownRecordType:
        return QCoreApplication::translate("Problem", "未知的记录类型");
    case ImageReadProblem::ConflictingData:
        return QCoreApplication::translate("Problem", "与前面的记录地址重叠且数据不同");
    case ImageReadProblem::ImageTooLarge:
        return QCoreApplication::translate("Problem", "程序映像超过 64 MiB (含空隙)");
    case ImageReadProblem::AddressOverflow:
        return QCoreApplication::translate("Problem", "数据超出 32 位地址范围");
    case ImageReadProblem::MissingEndRecord:
        return QCoreApplication::translate("Problem", "缺少文件结束记录");
    case ImageReadProblem::CountMismatch:
        return QCoreApplication::translate("Problem", "记录计数与数据记录数不符");
    case ImageReadProblem::DataAfterEnd:
        return QCoreApplication::translate("Problem", "结束记录之后还有内容");
    case ImageReadProblem::NoRecords:
        return QCoreApplication::translate("Problem", "没有任何记录");
    }
    return QString();
}

} // namespace

QString fileProblemText(const FileStatus &status)
{
    switch (status.problem) {
    case FileProblem::None:
        break;
    case FileProblem::DoesNotExist:
        return QCoreApplication::translate("Problem", "文件不存在");
    case FileProblem::NotRegularFile:
        return QCoreApplication::translate("Problem", "不是普通文件");
    case FileProblem::TooLarge:
        return QCoreApplication::translate("Problem", "文件过大");
    case FileProblem::CannotOpen:
        return withReason(QCoreApplication::translate("Problem", "无法打开"), status.errorString);
    case FileProblem::ReadFailed:
        return withReason(QCoreApplication::translate("Problem", "读取失败"), status.errorString);
    case FileProblem::Utf16:
        return QCoreApplication::translate("Problem", "文件是 UTF-16 编码, 请另存为 UTF-8");
    case FileProblem::WriteFailed:
        return withReason(QCoreApplication::translate("Problem", "写入失败"), status.errorString);
    case FileProblem::SymbolicLink:
        return QCoreApplication::translate("ProblemText", "是符号链接, 不写入链接");
    case FileProblem::OtherBytes:
        return QCoreApplication::translate("ProblemText", "已有同名文件, 内容不同");
    }
    return QString();
}

QString imageReadErrorText(const ImageReadError &error)
{
    const QString text = imageProblemText(error.problem);
    return error.line > 0
               ? QCoreApplication::translate("Problem", "第 %1 行: ").arg(error.line) + text
               : text;
}
