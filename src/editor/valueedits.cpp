/*
 * Turns each change of a value into a ValueChange undo command. push records each index's state,
 * runs the change on the model, keeps only the entries whose state moved, and pushes them as one
 * step. Typing is grouped by a run number: type opens a run, and its keystrokes on one index merge
 * into one step. finishTyping closes the run, as does any other edit or any move of the stack's
 * index by undo or redo. cancelTyping undoes the open run's step and marks it obsolete, so it
 * leaves the stack. stepReplayed is emitted for undos and for every redo but the first.
 */
#include "valueedits.h"

#include "project/projectmodel.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace {

// Values before and after one step; redo and undo restore them in the model.
class ValueChange : public QUndoCommand
{
public:
    // before and after are whole ValueStates, so undo and redo put back the exact text, not just
    // the number.
    struct Entry
    {
        int index;
        ValueState before;
        ValueState after;
    };

    ValueChange(ValueEdits *edits, ProjectModel *model, const QString &text, QVector<Entry> entries,
                int run)
        : QUndoCommand(text), m_edits(edits), m_model(model), m_entries(std::move(entries)),
          m_run(run)
    {}

    int run() const { return m_run; }
    // The next undo takes the step off the stack: nothing is left to redo.
    void cancel() { m_cancelled = true; }

    void undo() override
    {
        // Entries are restored in the reverse of redo's order.
        for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry)
            m_model->restore(entry->index, entry->before);
        // A cancelled step is marked obsolete after its undo, so the stack drops it and leaves
        // nothing to redo; no stepReplayed is sent, since cancelTyping is called where the user
        // already is.
        if (m_cancelled)
            setObsolete(true);
        else
            emit m_edits->stepReplayed(indexes());
    }

    void redo() override
    {
        // On the push's own redo the model already holds these after states, because push ran the
        // change first.
        for (const Entry &entry : qAsConst(m_entries))
            m_model->restore(entry.index, entry.after);
        // The first redo is the edit itself, made where the user is.
        if (m_done)
            emit m_edits->stepReplayed(indexes());
        // Every later redo is a replay and emits stepReplayed.
        m_done = true;
    }

    // Keystrokes of one run of typing are one step.
    int id() const override { return m_run > 0 ? 1 : -1; }

    // id() gives every typing command the same id, 1, and all others -1, which the stack never
    // merges; this method then merges only one-entry steps of the same run on the same index.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const ValueChange *>(other);
        if (next->m_run != m_run || next->m_entries.size() != 1 || m_entries.size() != 1 ||
            next->m_entries.first().index != m_entries.first().index)
            return false;
        // For example, typing "1" then "12" in one field gives one step from the old text to "12".
        // Typing back to the old text makes the step obsolete, and the stack drops it on merge.
        m_entries.first().after = next->m_entries.first().after;
        // Typed back to where it started, the run changed nothing.
        setObsolete(m_entries.first().after == m_entries.first().before);
        return true;
    }

private:
    QVector<int> indexes() const
    {
        QVector<int> changed;
        for (const Entry &entry : m_entries)
            changed.append(entry.index);
        return changed;
    }

    ValueEdits *m_edits;
    ProjectModel *m_model;
    QVector<Entry> m_entries;
    int m_run;
    // False until the first redo, which push triggers.
    bool m_done = false;
    bool m_cancelled = false;
};

QString nameOf(const ProjectModel *model, int index)
{
    return model->params().at(index).name;
}

} // namespace

// Every change of the stack's index, by undo, redo or push, ends the open run; push protects its
// own run.
ValueEdits::ValueEdits(ProjectModel *model, QUndoStack *stack, QObject *parent)
    : QObject(parent), m_model(model), m_stack(stack)
{
    // After an undo or a redo, typing starts a new step.
    connect(stack, &QUndoStack::indexChanged, this, [this] { finishTyping(); });
}

template <typename Change>
void ValueEdits::push(const QString &description, const QVector<int> &indexes, Change change,
                      int run)
{
    // States are read before the change and again after it; an index whose state did not move is
    // left out of the step.
    QVector<ValueChange::Entry> entries;
    entries.reserve(indexes.size());
    for (const int index : indexes)
        entries.append(ValueChange::Entry{index, m_model->state(index), {}});
    change();
    QVector<ValueChange::Entry> changed;
    for (ValueChange::Entry &entry : entries) {
        entry.after = m_model->state(entry.index);
        if (entry.after != entry.before)
            changed.append(entry);
    }
    // No moved value means no step, for example a revert of a value that is already as loaded.
    if (changed.isEmpty())
        return;
    // Pushing moves the stack's index, and the indexChanged handler clears m_run; restoring it
    // keeps the next keystroke in this run.
    const int keepRun = m_run;
    m_stack->push(new ValueChange(this, m_model, description, changed, run));
    m_run = keepRun; // pushing moved the index, which must not end the run being typed
}

void ValueEdits::type(int index, const QString &text)
{
    // Run numbers start at 1 and only grow; 0 means no run, and id() never merges run 0.
    if (m_run == 0)
        m_run = ++m_lastRun;
    push(
        tr("修改 %1").arg(nameOf(m_model, index)), {index}, [&] { m_model->setText(index, text); },
        m_run);
}

void ValueEdits::finishTyping()
{
    m_run = 0;
}

void ValueEdits::cancelTyping()
{
    const int run = m_run;
    finishTyping();
    // Nothing to cancel without an open run or with an empty stack.
    if (run == 0 || m_stack->index() == 0)
        return;
    // The step just below the stack's index is the last one pushed or merged.
    const auto *top = static_cast<const ValueChange *>(m_stack->command(m_stack->index() - 1));
    if (top->run() != run)
        return; // typed back to where it started: the run left no step
    // The undo puts back the before state, sees the cancel, and makes the step obsolete, so the
    // stack deletes it instead of keeping it for redo.
    const_cast<ValueChange *>(top)->cancel();
    m_stack->undo();
}

void ValueEdits::set(int index, const QString &text)
{
    // set, choose, clamp and the batch edits close the open run first, so the next keystroke opens
    // a new one.
    finishTyping();
    push(tr("修改 %1").arg(nameOf(m_model, index)), {index},
         [&] { m_model->setText(index, text); });
}

void ValueEdits::choose(int index, quint32 value)
{
    finishTyping();
    push(tr("选择 %1").arg(nameOf(m_model, index)), {index},
         [&] { m_model->setValue(index, value); });
}

void ValueEdits::clamp(int index, const QString &text)
{
    finishTyping();
    push(tr("范围检查 %1").arg(nameOf(m_model, index)), {index},
         [&] { m_model->setText(index, text); });
}

void ValueEdits::setValues(const QString &description, const QVector<QPair<int, quint32>> &values)
{
    finishTyping();
    QVector<int> indexes;
    indexes.reserve(values.size());
    for (const auto &value : values)
        indexes.append(value.first);
    // All the values change inside one change call, so they become a single step under one
    // description.
    push(description, indexes, [&] {
        for (const auto &value : values)
            m_model->setValue(value.first, value.second);
    });
}

void ValueEdits::setTexts(const QString &description, const QVector<QPair<int, QString>> &texts)
{
    finishTyping();
    QVector<int> indexes;
    indexes.reserve(texts.size());
    for (const auto &text : texts)
        indexes.append(text.first);
    push(description, indexes, [&] {
        for (const auto &text : texts)
            m_model->setText(text.first, text.second);
    });
}

void ValueEdits::revert(int index)
{
    finishTyping();
    // The loaded state is whole, so the loaded text comes back as well as the value.
    push(tr("恢复原值 %1").arg(nameOf(m_model, index)), {index},
         [&] { m_model->restore(index, m_model->loadedState(index)); });
}

void ValueEdits::revertAll()
{
    finishTyping();
    QVector<int> changed;
    // Only values that differ from the loaded ones go into the step; with none, push adds nothing.
    for (int i = 0; i < m_model->paramCount(); ++i) {
        if (m_model->state(i) != m_model->loadedState(i))
            changed.append(i);
    }
    push(tr("全部恢复"), changed, [&] {
        for (const int index : qAsConst(changed))
            m_model->restore(index, m_model->loadedState(index));
    });
}
