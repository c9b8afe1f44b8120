#pragma once

#include "project.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// The check of a loaded pair: what in the parameter file and the image does not fit
// together, or would change or lose a value unseen. Findings inform; they never stop a load.

enum class FindingKind
{
    NotAParameterFile, // the file describes no parameters (ParameterTable::describesParameters)
    TabsLineCut,       // the "tabs" line was cut: lostTitles, lostNumbers (the lost tabs' lists)
    TabListCut,        // a tab's list was cut: tab, lostNumbers
    ValueChanged, // the file's text is not exactly the value loaded: change, fileText, valueText
    OutOfRange,   // the loaded value lies outside "range": valueText, rangeMin, rangeMax, boundText
    ImageDiffers, // the image holds another value than the file: imageBits, imageText, valueText
    PastImageEnd, // the parameter's bytes run past the image's end: byteCount
    Overlap,      // the parameter shares bytes with otherParam, which starts at or before it
    SizeMismatch, // "sizeof" is not the size of the type: size, expectedSize
    NotOnAnyTab,  // no tab lists the parameter, so no save writes it
};

// How loading changed a value (FindingKind::ValueChanged).
enum class ValueChange
{
    None,
    Empty,       // no text: read as 0
    OutOfType,   // a number the type cannot hold: an integer masked to its width, a float
                 // beyond single precision read as infinity
    Negative,    // an integer with a minus sign: read as 0
    NotANumber,  // read as 0 (NaN for a float spelling "nan")
    NotAnOption, // read as it stands, but none of the parameter's options
};

struct Finding
{
    FindingKind kind = FindingKind::OutOfRange;
    // The parameter, 0-based in the table; -1 for the tab findings.
    int param = -1;
    // Overlap: the other parameter.
    int otherParam = -1;
    // TabListCut: the tab, 0-based.
    int tab = -1;
    ValueChange change = ValueChange::None;
    // ValueChanged: the "value" key as the file spells it.
    QString fileText;
    // The loaded value in the parameter's text form, as the editor shows it: formatValue,
    // or an option's value in decimal.
    QString valueText;
    // OutOfRange: the bounds as the range check reads them, and the bound crossed as it
    // writes it.
    quint32 rangeMin = 0;
    quint32 rangeMax = 0;
    QString boundText;
    // PastImageEnd: how many of the parameter's bytes lie past the end.
    qint64 byteCount = 0;
    // SizeMismatch: "sizeof" and the type's size.
    int size = 0;
    int expectedSize = 0;
    // ImageDiffers: the value the image holds, as bits and in the parameter's text form.
    quint32 imageBits = 0;
    QString imageText;
    // The tab findings: the parameter numbers the cut lost, as the file gives them, and
    // TabsLineCut the titles of the tabs it lost.
    QVector<qint32> lostNumbers;
    QStringList lostTitles;
    // A short Chinese text for the window, without the parameter's own name; plain text.
    QString text;
};

Q_DECLARE_TYPEINFO(Finding, Q_MOVABLE_TYPE);

// "不是参数文件: 没有 [common] 或 params_count", in the window's language.
QString notAParameterFileText();

// Whether the finding is on a parameter's value, and so follows it as it is edited; the
// others are on the files' structure and stand until the next load.
inline bool isValueFinding(FindingKind kind)
{
    return kind == FindingKind::ValueChanged || kind == FindingKind::OutOfRange ||
           kind == FindingKind::ImageDiffers;
}

// Every finding of the pair: the tab findings first, then by parameter in table order,
// each parameter's in the order of FindingKind.
QVector<Finding> checkPair(const Project &project);

// The value findings on a parameter whose value is now bits; edited: whether its value is no
// longer the loaded one, so that what loading did to it is no longer written.
QVector<Finding> valueFindings(const Project &project, int index, quint32 bits, bool edited);

// How loading changed the parameter's value from its file text.
ValueChange loadChange(const ParamInfo &param);

// The texts of the findings on each parameter, by its 0-based index; the tab findings,
// which concern no one parameter, are left out.
QHash<int, QStringList> findingTextsByParameter(const QVector<Finding> &findings);
