/*
 * Keeps each parameter's edited value beside its loaded and last saved bits, together with running
 * counts of changed, unsaved and invalid values. setText and setValue end in restore, the one
 * place that replaces a state, updates the counts and emits valueChanged. markSaved moves the
 * saved bits forward. Typed text is read by the parameter's form through readTypedValue.
 */
#include "projectmodel.h"

#include "params/optionvalue.h"
#include "params/valuetext.h"

namespace {

// A typed text by the parameter's form: a number of its type, or the value of one of its
// options; no text is a value of a parameter the editor cannot show.
ValueReading readTypedValue(const ParamInfo &param, const QString &text)
{
    switch (valueFormOf(param)) {
    case ValueForm::Number:
        return readValue(param.type, text);
    case ValueForm::Option: {
        // An option's value as a number of the parameter's type: a float's as a float.
        const ValueReading reading = isFloatType(param.type)
                                         ? readValue(param.type, text)
                                         : readValue(QStringLiteral("uint32_t"), text);
        // An option text must read exactly and match one of the parameter's options; otherwise it
        // falls through to a default-constructed reading.
        if (reading.exact && optionIndexOf(param, reading.bits) >= 0)
            return reading;
        break;
    }
    case ValueForm::Unsupported:
        break;
    }
    return ValueReading{};
}

} // namespace

ProjectModel::ProjectModel(Project project, QObject *parent)
    : QObject(parent), m_project(std::move(project))
{
    const QVector<ParamInfo> &params = this->params();
    m_values.reserve(params.size());
    for (const ParamInfo &param : params) {
        Value value;
        // The loaded text is the value's usual written form, or the file's own text when there is
        // none. Every value starts valid and equal to its loaded and saved bits, so all three
        // counts start at zero.
        value.loadedText = writtenValueText(param, param.value).value_or(param.valueText);
        value.state = ValueState{param.value, value.loadedText, true};
        value.savedBits = param.value;
        m_values.append(value);
    }
    for (const TabInfo &tab : tabs()) {
        // Tab entries are 1-based parameter numbers; numbers outside 1 to paramCount, such as 0,
        // are skipped.
        for (const qint32 number : tab.paramNumbers) {
            const int index = indexOfNumber(number);
            if (index >= 0)
                m_values[index].shown = true;
        }
    }
}

int ProjectModel::indexOfNumber(qint32 number) const
{
    return number >= 1 && number <= paramCount() ? number - 1 : -1;
}

bool ProjectModel::isChanged(int index) const
{
    const ValueState &value = state(index);
    return !value.valid || value.bits != params().at(index).value;
}

bool ProjectModel::isUnsaved(int index) const
{
    const Value &value = m_values.at(index);
    return !value.state.valid || value.state.bits != value.savedBits;
}

void ProjectModel::markSaved()
{
    m_unsavedCount = 0;
    for (Value &value : m_values) {
        value.savedBits = value.state.bits;
        // An invalid text stays unsaved even now, since isUnsaved counts every invalid value.
        m_unsavedCount += !value.state.valid;
    }
    emit saved();
}

void ProjectModel::setText(int index, const QString &text)
{
    const ParamInfo &param = params().at(index);
    ValueState value = state(index);
    value.text = text;
    // The loaded text maps back to the loaded bits without being read, so it is always valid. Any
    // other text that does not read exactly keeps the previous bits and is only marked invalid.
    if (text == loadedText(index)) {
        value.bits = param.value;
        value.valid = true;
    } else {
        const ValueReading reading = readTypedValue(param, text);
        value.valid = reading.exact;
        if (reading.exact)
            value.bits = reading.bits;
    }
    restore(index, value);
}

void ProjectModel::setValue(int index, quint32 bits)
{
    const ParamInfo &param = params().at(index);
    const QString text = bits == param.value
                             ? loadedText(index)
                             : writtenValueText(param, bits).value_or(loadedText(index));
    restore(index, ValueState{bits, text, true});
}

void ProjectModel::restore(int index, const ValueState &value)
{
    ValueState &current = m_values[index].state;
    // An equal state changes nothing and emits no signal. Otherwise each count loses the value's
    // old contribution before the state is replaced and gains the new one after, because isChanged
    // and isUnsaved read the stored state.
    if (current == value)
        return;
    m_changedCount -= isChanged(index);
    m_unsavedCount -= isUnsaved(index);
    m_invalidCount -= !current.valid;
    current = value;
    m_changedCount += isChanged(index);
    m_unsavedCount += isUnsaved(index);
    m_invalidCount += !current.valid;
    emit valueChanged(index);
}

QVector<quint32> ProjectModel::values() const
{
    QVector<quint32> bits;
    bits.reserve(m_values.size());
    for (const Value &value : m_values)
        bits.append(value.state.bits);
    return bits;
}

int ProjectModel::countDifferences(const QVector<quint32> &values) const
{
    int count = 0;
    for (int i = 0; i < m_values.size(); ++i) {
        const ValueState &value = m_values.at(i).state;
        // A missing entry defaults to the complement of the bits, so for a shorter vector every
        // value past its end counts as different.
        count += !value.valid || value.bits != values.value(i, ~value.bits);
    }
    return count;
}

QString shownValueText(const ProjectModel &model, int index)
{
    const ParamInfo &param = model.params().at(index);
    return valueFormOf(param) == ValueForm::Option ? labelledValueText(param, model.value(index))
                                                   : model.text(index);
}
