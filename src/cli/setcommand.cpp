// set: values typed as in the window, then the window's Save Program.
#include "commandline.h"
#include "commands.h"
#include "inputfiles.h"
#include "paramtext.h"

#include "image/crc16.h"
#include "image/imageformat.h"
#include "image/savedname.h"
#include "params/optionvalue.h"
#include "params/valuetext.h"
#include "project/paramlookup.h"
#include "project/preflight.h"
#include "project/problemtext.h"
#include "project/programfiles.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"
#include "project/rangecheck.h"
#include "project/readback.h"
#include "project/saverecord.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace {

// --format's words for the formats.
const struct
{
    // Compared case-insensitively by formatOption, so "HEX" and "Hex" select the same format as
    // "hex".
    QLatin1String name;
    ImageFormat format;
} formatOptions[] = {{QLatin1String("bin"), ImageFormat::Binary},
                     {QLatin1String("hex"), ImageFormat::IntelHex},
                     {QLatin1String("srec"), ImageFormat::SRecord}};

// Gives nullopt for any word not in formatOptions, which runSet turns into a usage error naming
// the three words.
std::optional<ImageFormat> formatOption(const QString &name)
{
    for (const auto &option : formatOptions) {
        if (name.compare(option.name, Qt::CaseInsensitive) == 0)
            return option.format;
    }
    return std::nullopt;
}

// Takes values into the model the way the window's editor does, and says why it refuses one.
class ValueSetter
{
public:
    // m_typed holds one flag per parameter index, all false at the start; the model and the report
    // are held by reference and must outlive the setter.
    ValueSetter(ProjectModel &model, bool clamp, Report &report)
        : m_model(model), m_clamp(clamp), m_report(report), m_typed(model.paramCount(), false)
    {}

    // Turns false at the first refuse and never back; the setter keeps accepting calls after a
    // refusal, so one run can report every bad value before the command stops.
    bool ok() const { return m_ok; }

    // A typed value, read by the model as the editor's; with --clamp range checked first, as
    // the window's field is when its editing finishes. It replaces a value taken from another
    // file, but a parameter is typed only once.
    void type(int index, const QString &text)
    {
        // A second NAME=VALUE for one parameter is refused even when both values agree; a value
        // from --from does not count, because copy never sets m_typed.
        if (m_typed.at(index))
            return refuse(paramLabel(m_model.params(), index) +
                          QStringLiteral(" is set more than once"));
        m_typed[index] = true;
        // Option labels are turned into option values first; nullopt means the label was ambiguous
        // and the refusal is already reported.
        const std::optional<QString> value = valueOfLabel(index, text);
        if (!value)
            return;
        const ParamInfo &param = m_model.params().at(index);
        // Only a numeric value whose clamped text differs from the typed text is reported and
        // replaced; without --clamp the typed text goes to take unchanged, and take refuses it if
        // the model finds it invalid.
        const QString clamped = clampedText(param, *value);
        if (m_clamp && valueFormOf(param) == ValueForm::Number && clamped != *value) {
            m_report.message(
                QStringLiteral("value \"%1\" of %2 clamped to %3 (range %4)")
                    .arg(*value, paramLabel(m_model.params(), index), clamped, param.rangeText));
            return take(index, clamped);
        }
        take(index, *value);
    }

    // A value from another parameter file: one that reads as the value the parameter already
    // has is no change, and passes even where a typed one would not.
    void copy(int index, const QString &text)
    {
        // The text is set first so isValid and isChanged can judge it. A valid, unchanged value
        // returns without take, so a hidden or unsupported parameter in the other file is not
        // refused just because it is present.
        m_model.setText(index, text);
        if (m_model.isValid(index) && !m_model.isChanged(index))
            return;
        take(index, text);
    }

    // Public so copyValues and typeValues can report bad arguments through the same message and
    // failure flag.
    void refuse(const QString &message)
    {
        m_report.message(message);
        m_ok = false;
    }

private:
    // A typed value of a list may be its option's label: the option's value then stands for
    // it. A text that is an option's value stays that value; a label that several options
    // have is refused.
    std::optional<QString> valueOfLabel(int index, const QString &text)
    {
        const ParamInfo &param = m_model.params().at(index);
        // Label lookup applies only to option parameters; any other text goes back unchanged for
        // take to judge.
        if (valueFormOf(param) != ValueForm::Option)
            return text;
        // This setText is a trial to test the text as a value; take sets the final text again
        // afterwards.
        m_model.setText(index, text);
        if (m_model.isValid(index))
            return text;
        // Collects the value of every option whose label matches the text exactly;
        // removeDuplicates makes two options with the same label and the same value count as one
        // match.
        QStringList values;
        for (const ParamOption &option : param.options) {
            if (option.text == text)
                values.append(QString::number(option.value));
        }
        values.removeDuplicates();
        if (values.size() > 1) {
            refuse(QStringLiteral("value \"%1\" of %2 is ambiguous: the options %3 have that "
                                  "label; give the value")
                       .arg(text, paramLabel(m_model.params(), index),
                            values.join(QStringLiteral(", "))));
            return std::nullopt;
        }
        // With no match the text comes back unchanged, so take reports it as not a valid value;
        // with one match the option's value is returned as decimal text.
        return values.value(0, text);
    }

    void take(int index, const QString &text)
    {
        const ParamInfo &param = m_model.params().at(index);
        const QString label = paramLabel(m_model.params(), index);
        // Hidden and unsupported parameters are refused before any text is set, so the model keeps
        // the value already there.
        if (!m_model.isShown(index))
            return refuse(label + QStringLiteral(" cannot be set: no tab shows it, so a save "
                                                 "never writes it"));
        const ValueForm form = valueFormOf(param);
        if (form == ValueForm::Unsupported)
            return refuse(label + QStringLiteral(" cannot be set: its type \"%1\" is not one "
                                                 "Torvane edits")
                                      .arg(param.type));
        // A refused text stays in the model, but ok() is then false and runSet stops before
        // preflight and saving.
        m_model.setText(index, text);
        if (!m_model.isValid(index))
            refuse(QStringLiteral("value \"%1\" of %2 is not %3")
                       .arg(text, label, expectedValueText(param, Language::English)));
    }

    ProjectModel &m_model;
    const bool m_clamp;
    Report &m_report;
    // Set only by type, so the once-only rule covers typed values and never values copied from
    // another file.
    QVector<bool> m_typed;
    bool m_ok = true;
};

// --from: every parameter of the other file, matched by number, must be the same variable
// here; its value text is taken as if typed.
void copyValues(const Project &from, const ProjectModel &model, ValueSetter &setter)
{
    // Walks the other file's parameters by index. Extras past this model's count and variable-name
    // mismatches are refused, but the loop goes on so every mismatch is reported. Parameters of
    // this model beyond the other file's count are left as they are.
    const QVector<ParamInfo> &source = from.table.params;
    const QString origin =
        QStringLiteral("--from ") + shownPath(from.configPath) + QStringLiteral(": ");
    // The check against paramCount comes before model.params().at(i), which needs i to be in
    // range.
    for (int i = 0; i < source.size(); ++i) {
        if (i >= model.paramCount()) {
            setter.refuse(origin + paramLabel(source, i) +
                          QStringLiteral(" has no parameter of its number here (%1 parameters)")
                              .arg(model.paramCount()));
            continue;
        }
        if (source.at(i).varName != model.params().at(i).varName) {
            setter.refuse(origin + QStringLiteral("#%1 is %2 there but %3 here")
                                       .arg(i + 1)
                                       .arg(source.at(i).varName, model.params().at(i).varName));
            continue;
        }
        // Goes through copy, not type, so a later NAME=VALUE for the same parameter is still
        // allowed and overrides this value.
        setter.copy(i, source.at(i).valueText);
    }
}

// NAME=VALUE arguments, typed in the order given.
void typeValues(const QStringList &assignments, const ProjectModel &model, ValueSetter &setter)
{
    for (const QString &assignment : assignments) {
        // The first '=' splits name from value. A result of -1 (no '=') or 0 (empty name) is
        // refused, so "=5" fails while "speed=" types an empty value.
        const int equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            setter.refuse(QStringLiteral("\"%1\" is no NAME=VALUE").arg(assignment));
            continue;
        }
        const QString name = assignment.left(equals);
        // found holds every index that NAME matches, by name, variable name or #NUMBER; its size
        // picks the branch below.
        const QVector<int> found = findParameters(model.params(), name);
        // Any unmatched name starting with '#' gets the number-span message, so "#40" with 12
        // parameters reports "from 1 to 12".
        if (found.isEmpty() && name.startsWith(QLatin1Char('#'))) {
            setter.refuse(QStringLiteral("no parameter %1: the numbers go from 1 to %2")
                              .arg(name)
                              .arg(model.paramCount()));
        } else if (found.isEmpty()) {
            setter.refuse(QStringLiteral("unknown parameter \"%1\"").arg(name));
        } else if (found.size() > 1) {
            QStringList labels;
            for (const int index : found)
                labels.append(paramLabel(model.params(), index));
            setter.refuse(QStringLiteral("\"%1\" is ambiguous: it names %2; use #NUMBER")
                              .arg(name, labels.join(QStringLiteral(", "))));
        } else {
            // mid(equals + 1) keeps everything after the first '=', so "x=a=b" types "a=b" for x.
            setter.type(found.first(), assignment.mid(equals + 1));
        }
    }
}

// What the values would write unconfirmed, as the window's question before a save lists it:
// refused, unless brought to their bounds (as the window's "修正后保存") or written as
// they are (its "仍然保存"). False when refused.
bool passPreflight(ProjectModel &model, bool clamp, bool force, Report &report)
{
    // Every item goes into the JSON report before any decision is made, so a refused run still
    // shows what blocked it.
    const QVector<PreflightItem> items = preflight(model);
    QJsonArray listed;
    for (const PreflightItem &item : items) {
        QJsonObject entry = paramJson(model.params(), item.index);
        entry.insert(QStringLiteral("value"), item.valueText);
        entry.insert(QStringLiteral("kind"), preflightKindName(item.kind));
        entry.insert(QStringLiteral("message"), preflightText(model, item, Language::English));
        listed.append(entry);
    }
    report.set(QStringLiteral("preflight"), listed);
    for (const PreflightItem &item : items) {
        const QString label = paramLabel(model.params(), item.index);
        const QString why = preflightText(model, item, Language::English);
        const bool outOfRange = item.kind == PreflightKind::OutOfRange;
        // With --clamp only out-of-range items are brought to a bound; any other kind is written
        // as it is, the same as under --force.
        if (clamp && outOfRange) {
            report.message(QStringLiteral("value \"%1\" of %2 clamped to %3 (range %4)")
                               .arg(item.valueText, label, item.boundText,
                                    model.params().at(item.index).rangeText));
        } else if (clamp || force) {
            report.message(QStringLiteral("%1: %2; written as it is").arg(label, why));
        } else {
            // The hint names --clamp only for out-of-range items, since clamping does nothing for
            // the other kinds.
            report.message(QStringLiteral("%1: %2 (%3--force writes it as it is)")
                               .arg(label, why,
                                    outOfRange ? QStringLiteral("--clamp brings it to the bound, ")
                                               : QString()));
        }
    }
    // Refuses only when something was found and neither flag is given; an empty list always
    // passes.
    if (!items.isEmpty() && !clamp && !force)
        return false;
    // Bounds are set after all messages are written; each pair from boundsOf gives a parameter
    // index and the bound text that replaces its value.
    if (clamp) {
        for (const auto &bound : boundsOf(items))
            model.setText(bound.first, bound.second);
    }
    return true;
}

// What the save changes, as the window's log records it.
QJsonArray changesJson(const ProjectModel &model)
{
    QJsonArray changes;
    // saveRecord lists what the save changes. The old label comes from param.value, the value
    // loaded from the file, and the new label from the model's current value.
    for (const SavedChange &saved : saveRecord(model)) {
        const ParamInfo &param = model.params().at(saved.index);
        QJsonObject change = paramJson(model.params(), saved.index);
        change.insert(QStringLiteral("old"), saved.oldText);
        insertOptionLabel(change, QStringLiteral("oldLabel"), param, param.value);
        change.insert(QStringLiteral("new"), saved.newText);
        insertOptionLabel(change, QStringLiteral("newLabel"), param, model.value(saved.index));
        changes.append(change);
    }
    return changes;
}

// What reading a saved file back found, in English.
QString readBackWords(const ProjectModel &model, const ReadBackFailure &failure)
{
    // A failure that names no parameter has a negative index and gets an empty label; only the
    // ParamBytesDiffer and ValueDiffers texts use the label.
    const QString param =
        failure.param >= 0 ? paramLabel(model.params(), failure.param) : QString();
    switch (failure.problem) {
    case ReadBackProblem::FileUnreadable:
        return QStringLiteral("it cannot be read back");
    case ReadBackProblem::FileBytesDiffer:
        // The offset is printed in hexadecimal after "0x", so offset 4096 reads "0x1000".
        return QStringLiteral("its bytes differ from those written from offset 0x%1")
            .arg(failure.offset, 0, 16);
    case ReadBackProblem::ChecksumDiffers:
        return QStringLiteral("its CRC-16 is %1, its name says %2")
            .arg(failure.found, failure.expected);
    case ReadBackProblem::ParamBytesDiffer:
        return QStringLiteral("%1 holds the bytes %2, %3 were written")
            .arg(param, failure.found, failure.expected);
    case ReadBackProblem::ImageBytesDiffer:
        return QStringLiteral("its bytes differ from those written from offset 0x%1")
            .arg(failure.offset, 0, 16);
    case ReadBackProblem::ParamCountInvalid:
        return QStringLiteral("its params_count names more parameters than it holds");
    case ReadBackProblem::ValueDiffers:
        return QStringLiteral("%1 reads back as \"%2\", \"%3\" was written")
            .arg(param, failure.found, failure.expected);
    }
    // Reached only for a problem value outside the listed cases, which then gives an empty reason.
    return QString();
}

// Save Program's writes, made at names of our own: never through a link, never over a
// file of other bytes unless replace.
int save(const ProjectModel &model, const ProgramSave &saved, const QString &folder, bool replace,
         Report &report)
{
    // Both keys start as null so the JSON always has them, even when a step below fails before a
    // file is written.
    report.set(QStringLiteral("image"), QJsonValue());
    report.set(QStringLiteral("companion"), QJsonValue());
    // cleanPath removes doubled separators and "." or ".." parts from the folder joined with the
    // generated file name.
    const QString imagePath = QDir::cleanPath(QDir(folder).filePath(saved.fileName));
    ProgramFilesOptions options;
    options.imageNameMade = true;
    // replace follows --overwrite; saveProgramFiles is given the options, the patched image and
    // the target path together.
    options.replace = replace;
    const ProgramFilesResult result = saveProgramFiles(model, saved, imagePath, options);
    switch (result.step) {
    // Ends with UsageError rather than FileError and lists no path, since no file was written.
    case ProgramFilesStep::NotFlat:
        report.message(QStringLiteral("the image starts at %1, not at the base_addr %2: as a "
                                      "flat binary its bytes would lie at other addresses")
                           .arg(addressText(saved.program.startAddress),
                                addressText(model.project().table.baseAddr)));
        return report.finish(UsageError);
    case ProgramFilesStep::ImageNotWritten:
        report.message(QStringLiteral("cannot write %1: %2")
                           .arg(shownPath(result.failedPath), fileProblemWords(result.status)));
        return report.finish(FileError);
    // The image path is still printed and set, so the caller can find the file that was written.
    case ProgramFilesStep::CompanionNotWritten:
        // As in the window, the image stays when its parameter file cannot be written.
        report.line(shownPath(imagePath));
        report.set(QStringLiteral("image"), imagePath);
        report.message(QStringLiteral("%1 is written, but its parameter file %2 is not: %3")
                           .arg(shownPath(imagePath), shownPath(result.companionPath),
                                fileProblemWords(result.status)));
        return report.finish(FileError);
    // NotProven falls through with Saved: both paths are listed, and the read-back failures decide
    // the status.
    case ProgramFilesStep::NotProven:
    case ProgramFilesStep::Saved:
        break;
    }
    report.line(shownPath(imagePath));
    report.set(QStringLiteral("image"), imagePath);
    report.line(shownPath(result.companionPath));
    report.set(QStringLiteral("companion"), result.companionPath);
    for (const ReadBackFailure &failure : result.failures)
        report.message(QStringLiteral("%1 does not read back as written: %2")
                           .arg(shownPath(failure.path), readBackWords(model, failure)));
    // Any read-back failure makes the status FileError, though both paths are already listed.
    return report.finish(result.failures.isEmpty() ? Success : FileError);
}

} // namespace

int runSet(const QStringList &arguments)
{
    // The order below is arguments, options, parse, option checks, loading, the output folder
    // check, values, preflight, building the image and writing. Every refusal returns before any
    // file is written.
    CommandLine line(
        QStringLiteral("set"),
        QStringLiteral("Sets parameter values as the window's editor takes them and saves the "
                       "patched image as Save Program does: <stem>_<date>_cksum-<crc>.bin (or the "
                       "suffix of its format) and "
                       "its parameter file beside it. Prints the paths written.\n"
                       "NAME is a parameter's name, its variable name or #NUMBER."));
    line.addArgument(QStringLiteral("program"),
                     QStringLiteral("The program image (.bin, .hex, .srec...)."));
    line.addArgument(QStringLiteral("config"), QStringLiteral("Its parameter file (.ini)."));
    line.addArgument(QStringLiteral("assignments"), QStringLiteral("Values to set."),
                     QStringLiteral("NAME=VALUE..."));
    const QCommandLineOption from(
        QStringLiteral("from"),
        QStringLiteral("Take every value of another parameter file first, matched by number, "
                       "the variable names the same."),
        QStringLiteral("file.ini"));
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("Save into this folder (default: the current one)."),
        QStringLiteral("folder"), QStringLiteral("."));
    const QCommandLineOption date(QStringLiteral("date"),
                                  QStringLiteral("The date in the names (default: today)."),
                                  QStringLiteral("yyyy-MM-dd"));
    const QCommandLineOption clamp(
        QStringLiteral("clamp"),
        QStringLiteral("Bring every value outside its range, typed or not, to the bound it "
                       "crosses instead of refusing to save it; write values that loading "
                       "changed as they are."));
    const QCommandLineOption force(
        QStringLiteral("force"),
        QStringLiteral("Write values outside their range, and values that loading changed, "
                       "as they are instead of refusing to save them."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("Save the image as bin, hex or srec, with that format's suffix "
                       "(default: the input's format)."),
        QStringLiteral("bin|hex|srec"));
    const QCommandLineOption overwrite(
        QStringLiteral("overwrite"),
        QStringLiteral("Replace an earlier image or parameter file of the same name that holds "
                       "other bytes (the same bytes again are always fine)."));
    // All options are registered before parse, which needs to know them to read the arguments.
    for (const QCommandLineOption &option : {from, out, date, clamp, force, format, overwrite})
        line.addOption(option);
    Report report(QStringLiteral("set"));
    // 2 and -1 bound the count of positional arguments: at least the program and its parameter
    // file, then any number of assignments. A returned status ends the run with that status as it
    // is.
    if (const auto status = line.parse(arguments, 2, -1, report))
        return *status;
    QCommandLineParser &parser = line.parser();
    // Positions 0 and 1 are the program and its parameter file; everything after them is taken as
    // NAME=VALUE.
    const QStringList assignments = line.arguments().mid(2);
    // A run with neither assignments nor --from would change nothing, so it is refused as a usage
    // error.
    if (assignments.isEmpty() && !parser.isSet(from)) {
        report.message(QStringLiteral("nothing to set: give NAME=VALUE or --from"));
        return report.finish(UsageError);
    }
    // fromString gives an invalid QDate for text that does not match yyyy-MM-dd, which the check
    // below reports.
    const QDate saveDate = parser.isSet(date)
                               ? QDate::fromString(parser.value(date), QStringLiteral("yyyy-MM-dd"))
                               : QDate::currentDate();
    if (!saveDate.isValid()) {
        report.message(
            QStringLiteral("--date %1 is no date of the form yyyy-MM-dd").arg(parser.value(date)));
        return report.finish(UsageError);
    }

    std::optional<ImageFormat> savedFormat;
    if (parser.isSet(format)) {
        savedFormat = formatOption(parser.value(format));
        if (!savedFormat) {
            report.message(
                QStringLiteral("--format %1 is none of bin, hex, srec").arg(parser.value(format)));
            return report.finish(UsageError);
        }
    }

    // Everything is read and checked before anything is written.
    ExitStatus failure = FileError;
    // failure starts as FileError; loadProject may store another status, which is then returned
    // when loading fails.
    const std::optional<Project> project =
        loadProject(line.arguments().at(0), line.arguments().at(1), report, &failure);
    if (!project)
        return report.finish(failure);
    std::optional<Project> source;
    if (parser.isSet(from)) {
        source = loadParameterFile(parser.value(from), report, &failure);
        if (!source)
            return report.finish(failure);
    }
    // The --out value defaults to "."; isDir is false for both a missing path and a plain file,
    // and the message tells the two apart.
    const QFileInfo folder(parser.value(out));
    if (!folder.isDir()) {
        report.message(QStringLiteral("cannot write into %1: %2")
                           .arg(shownPath(parser.value(out)),
                                folder.exists() ? QStringLiteral("not a folder")
                                                : QStringLiteral("no such folder")));
        return report.finish(FileError);
    }

    // --from values are copied before the typed ones, so a NAME=VALUE can override a copied value.
    ProjectModel model(*project);
    ValueSetter setter(model, parser.isSet(clamp), report);
    if (source)
        copyValues(*source, model, setter);
    typeValues(assignments, model, setter);
    // Because of the ||, preflight runs only when every value was accepted, so a run that is
    // already refused adds no preflight messages.
    if (!setter.ok() || !passPreflight(model, parser.isSet(clamp), parser.isSet(force), report))
        return report.finish(UsageError);
    // programSave builds the patched image, its checksum and its file name from the model's
    // values, the date and the format; nullopt is reported as a parameter address too far beyond
    // the image.
    const std::optional<ProgramSave> saved = programSave(model, saveDate, savedFormat);
    if (!saved) {
        report.message(QStringLiteral("a parameter's address lies too far beyond the image "
                                      "to patch it"));
        return report.finish(FileError);
    }

    // These fields are set only once the image is built, so the JSON of an earlier refusal lacks
    // them.
    report.set(QStringLiteral("program"), project->programPath);
    report.set(QStringLiteral("config"), project->configPath);
    report.set(QStringLiteral("date"), saveDate.toString(QStringLiteral("yyyy-MM-dd")));
    report.set(QStringLiteral("crc16"), formatCrc16(saved->checksum));
    report.set(QStringLiteral("changes"), changesJson(model));
    // absoluteFilePath gives save a full folder path, so the printed paths do not depend on the
    // current folder.
    return save(model, *saved, folder.absoluteFilePath(), parser.isSet(overwrite), report);
}
