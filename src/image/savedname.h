#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Saved program images are named <stem>_<yyyy-MM-dd>_cksum-<crc>.bin and saved
// parameter files <name>_<yyyy-MM-dd>.ini, so that a file's age and checksum show in
// its name.

// The name a program file is saved under again: its base name (up to the first "."),
// with an earlier "_<date>_cksum-<crc>" tail removed rather than extended.
QString programStem(const QString &programPath);

// <stem>_<yyyy-MM-dd>_cksum-<four hex digits><suffix>, the suffix of the image's format
// (savedSuffix): ".bin" for a flat binary.
QString proposedProgramName(const QString &stem, const QDate &date, quint16 crc,
                            const QString &suffix = QStringLiteral(".bin"));

// The checksum a saved program's name carries: the hex digits of "<date>_cksum-<hex>" before
// a program file's suffix (programSuffixPattern, in any case) at the path's end; nothing for
// a path without that tail.
std::optional<QString> checksumInName(const QString &path);

// Whether a path ending in "<date>_cksum-<hex>" and a program file's suffix (in any case)
// names a checksum other than crc in formatCrc16's spelling (the checksum's case counts). A
// path without that tail never mismatches.
bool checksumMismatch(const QString &chosenPath, quint16 crc);

// The parameter file beside a program file: same folder, the file's name with its last
// suffix replaced by ".ini" (fw.v2.bin gives fw.v2.ini, never an unrelated fw.ini).
QString companionConfigPath(const QString &programPath);

// <base name of configPath>_<yyyy-MM-dd>.ini
QString proposedConfigName(const QString &configPath, const QDate &date);
