#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// How a program file holds its image: the flat bytes themselves, or records of hex text
// that carry their own load addresses.
enum class ImageFormat
{
    Binary,
    IntelHex,
    SRecord
};

// Every rule about program-file names reads the one table behind these functions: which
// suffixes name which format, matched without regard to case. ".bin" is a flat binary;
// ".hex" Intel HEX; ".srec", ".s19", ".s28", ".s37" and ".mot" Motorola S-record.

// The format a program file's suffix names, or nothing for a suffix of no known format.
std::optional<ImageFormat> namedImageFormat(const QString &path);

// The format a program file is read in: the one its suffix names, and a flat binary for
// any other name, as every program file was before the other formats.
ImageFormat imageFormatOf(const QString &path);

// The known suffixes as a regular expression's alternation ("bin|hex|..."), for patterns
// that end in a program file's name; match it without regard to case.
QString programSuffixPattern();

// "*.bin *.hex *.srec ...": every program file, for a dialog's name filter.
QString programFileGlobs();

// The open dialog's name filters: flat binaries first, as they always were, then every
// program file.
QStringList programFileFilters();

// The suffixes of program files, without the dot, in the order the dialogs offer them.
QStringList programFileSuffixes();

// The save dialog's name filter for a format: "bin file(*.bin)" for a flat binary, as
// always; the format's own suffixes otherwise.
QString savedFileFilter(ImageFormat format);

// The format's name as the log and messages give it: "bin", "Intel HEX", "S-record".
QString imageFormatName(ImageFormat format);

// The suffix, dot included, that a program file of this format is saved with: ".bin",
// ".hex", and for S-record the opened file's own suffix in lower case (".s19", ".mot"...),
// since tools read the address width into it; ".srec" when the opened name had none of them.
QString savedSuffix(ImageFormat format, const QString &openedPath);
