/*
 * Turns each enumerator of FindingKind, ValueChange and ReadBackProblem into its own spelling, so
 * test rows and failure messages name a value rather than show a number.
 */
#pragma once

// The names of the project's enumerations as the tests print them, so that a row's
// expectation reads as words; for tests linked with the project library.
#include "project/paircheck.h"
#include "project/readback.h"

#include <QString>

// Each case returns the enumerator's name exactly as spelled, so FindingKind::Overlap prints as
// Overlap. With no default label, a compiler that warns about unhandled enumerators can flag a
// case left out here.
inline QString kindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::NotAParameterFile:
        return QStringLiteral("NotAParameterFile");
    case FindingKind::TabsLineCut:
        return QStringLiteral("TabsLineCut");
    case FindingKind::TabListCut:
        return QStringLiteral("TabListCut");
    case FindingKind::ValueChanged:
        return QStringLiteral("ValueChanged");
    case FindingKind::OutOfRange:
        return QStringLiteral("OutOfRange");
    case FindingKind::ImageDiffers:
        return QStringLiteral("ImageDiffers");
    case FindingKind::PastImageEnd:
        return QStringLiteral("PastImageEnd");
    case FindingKind::Overlap:
        return QStringLiteral("Overlap");
    case FindingKind::SizeMismatch:
        return QStringLiteral("SizeMismatch");
    case FindingKind::NotOnAnyTab:
        return QStringLiteral("NotOnAnyTab");
    }
    // Reached only for a value that matches no case, such as one cast from an integer; it gives an
    // empty string.
    return QString();
}

// Built like kindName. None is spelled out rather than left empty, so it stays distinct from the
// fallback below.
inline QString changeName(ValueChange change)
{
    switch (change) {
    case ValueChange::None:
        return QStringLiteral("None");
    case ValueChange::Empty:
        return QStringLiteral("Empty");
    case ValueChange::OutOfType:
        return QStringLiteral("OutOfType");
    case ValueChange::Negative:
        return QStringLiteral("Negative");
    case ValueChange::NotANumber:
        return QStringLiteral("NotANumber");
    case ValueChange::NotAnOption:
        return QStringLiteral("NotAnOption");
    }
    // The empty fallback, as in kindName, for a value outside the cases.
    return QString();
}

// The names of ReadBackProblem, built the same way; a value that matches no case gives an empty
// string.
inline QString problemName(ReadBackProblem problem)
{
    switch (problem) {
    case ReadBackProblem::FileUnreadable:
        return QStringLiteral("FileUnreadable");
    case ReadBackProblem::FileBytesDiffer:
        return QStringLiteral("FileBytesDiffer");
    case ReadBackProblem::ChecksumDiffers:
        return QStringLiteral("ChecksumDiffers");
    case ReadBackProblem::ParamBytesDiffer:
        return QStringLiteral("ParamBytesDiffer");
    case ReadBackProblem::ImageBytesDiffer:
        return QStringLiteral("ImageBytesDiffer");
    case ReadBackProblem::ParamCountInvalid:
        return QStringLiteral("ParamCountInvalid");
    case ReadBackProblem::ValueDiffers:
        return QStringLiteral("ValueDiffers");
    }
    return QString();
}
