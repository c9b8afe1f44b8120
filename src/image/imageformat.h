#pragma once

#include <QString>
#include <QStringList>

// How a program file holds its image: the flat bytes themselves, or records of hex text
// that carry their own load addresses.
enum class ImageFormat
{
    Binary,
    IntelHex,
    SRecord
};

// The format of a program file by its suffix, without regard to case: ".hex" is Intel HEX;
// ".srec", ".s19", ".s28", ".s37" and ".mot" are Motorola S-record; anything else is a flat
// binary, as every program file was before the other formats.
ImageFormat imageFormatOf(const QString &path);

// The open dialog's name filters: every program file first, then flat binaries alone.
QStringList programFileFilters();

// The suffix, dot included, that a program file of this format is saved with: ".bin",
// ".hex", and for S-record the opened file's own suffix in lower case (".s19", ".mot"...),
// since tools read the address width into it; ".srec" when the opened name had none of them.
QString savedSuffix(ImageFormat format, const QString &openedPath);
