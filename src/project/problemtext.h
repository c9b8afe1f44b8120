#pragma once

#include <QString>

struct FileStatus;
struct ImageReadError;

// The window's words for why a file could not be read or written, and why a HEX or S-record
// file was refused. Short Chinese texts; plain text.

// "不是普通文件", "文件过大", "无法打开: Permission denied", ...
QString fileProblemText(const FileStatus &status);
// "第 12 行: 记录的校验和不对"
QString imageReadErrorText(const ImageReadError &error);
