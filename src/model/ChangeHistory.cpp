/*
 * Keeps recorded slot changes on two stacks and moves a step from one to the other as it is undone
 * or redone. The outermost ChangeStep collects the changes in its recorder and hands them to the
 * history when it ends. Apply first swaps the slot images in the object file, then brings the
 * tally and name tables along, and moves the step last, so a refused swap leaves the tables alone.
 */
#include "ChangeHistory.h"

#include "CObjektDatei.h"
#include "NamenTabelle.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "store/CDatenPuffer.h"

#include <algorithm>

namespace vitrino {
namespace {

// The outermost ChangeStep alive, or nullptr; steps opened inside it do not replace it.
ChangeStep* g_openStep = nullptr;

// The object a slot image holds, read as a pass reads it; none for a free slot or one that is not there.
std::optional<UnboundVitrinoObject> UsedObject(int slot, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty() || bytes[0] != 1)
        return std::nullopt;
    // Exchange reads a whole record, so a shorter image is filled up with zero bytes.
    std::vector<std::uint8_t> padded(bytes);
    padded.resize(VitrinoObject::kRecordSize);
    UnboundVitrinoObject object;
    CDatenPuffer buffer(padded.data(), VitrinoObject::kRecordSize);
    object.Exchange(buffer);
    object.Dnr = slot;
    if (!object.IsValid())
        object.Repair();
    return object;
}

// Brings the tally and name tables from what the slots held to what they hold now, as the changes of
// the collection do; the objects changed go to changed.
void FollowInTables(const SlotImages& from, const SlotImages& to, std::vector<std::int32_t>& changed) {
    changed.clear();
    for (const auto& [slot, bytes] : to.slots) {
        // Both images must cover the same slots: at() throws for a slot that from lacks.
        const std::optional<UnboundVitrinoObject> old = UsedObject(slot, from.slots.at(slot));
        const std::optional<UnboundVitrinoObject> now = UsedObject(slot, bytes);
        for (const auto& object : {old, now})
            if (object && std::ranges::find(changed, object->Nummer) == changed.end())
                changed.push_back(object->Nummer);
        // Undoing a deletion finds the slot free before and used now, so the object is added to
        // the tables; a slot free both times changes nothing.
        if (old && now) {
            UpdateTallies(*old, *now);
            UpdateName(*now);
        } else if (old) {
            RemoveFromTallies(*old);
            RemoveName(*old);
        } else if (now) {
            AddToTallies(*now);
            AddName(*now);
        }
    }
}

} // namespace

ChangeHistory& History() {
    static ChangeHistory history;
    return history;
}

std::optional<StringId> ChangeHistory::UndoLabel() const {
    return m_undo.empty() ? std::nullopt : std::optional(m_undo.back().label);
}

std::optional<StringId> ChangeHistory::RedoLabel() const {
    return m_redo.empty() ? std::nullopt : std::optional(m_redo.back().label);
}

bool ChangeHistory::Undo() {
    return Apply(Direction::Back);
}

bool ChangeHistory::Redo() {
    return Apply(Direction::Again);
}

void ChangeHistory::Clear() {
    m_undo.clear();
    m_redo.clear();
}

void ChangeHistory::Add(StringId label, SlotChange change) {
    m_redo.clear();
    m_undo.push_back({label, std::move(change)});
    // The 101st step pushes the oldest one out.
    if (m_undo.size() > kMaxSteps)
        m_undo.pop_front();
}

bool ChangeHistory::Apply(Direction direction) {
    const bool back = direction == Direction::Back;
    std::deque<Step>& source = back ? m_undo : m_redo;
    std::deque<Step>& target = back ? m_redo : m_undo;
    if (source.empty())
        return false;
    Step& step = source.back();
    // Undo expects the file to hold the step's after images and writes the before images; redo
    // does the reverse.
    const SlotImages& expected = back ? step.change.after : step.change.before;
    const SlotImages& wanted = back ? step.change.before : step.change.after;
    switch (g_objektDatei.SwapSlotImages(expected, wanted)) {
    case SlotSwap::Done:
        break;
    case SlotSwap::Disturbed: {
        // The label is read before Clear destroys the step that the reference points to.
        const std::string label = LoadString(step.label);
        Clear();
        if (back)
            ShowMessage(StringId::RueckgaengigFremdeAenderung, label);
        else
            ShowMessage(StringId::WiederholenFremdeAenderung, label);
        return false;
    }
    case SlotSwap::Busy:
        ShowMessage(StringId::RueckgaengigDatendateiBelegt);
        return false;
    case SlotSwap::Failed:
        return false; // the disk error was shown; the step stays to be tried again
    }
    // This must come before the move below, since expected and wanted refer into the step.
    FollowInTables(expected, wanted, m_lastChanged);
    target.push_back(std::move(step));
    source.pop_back();
    return true;
}

ChangeStep::ChangeStep(StringId label) : m_label(label), m_outer(g_openStep) {
    if (!m_outer)
        g_openStep = this;
}

// An inner step adds nothing of its own: OpenRecorder gave out only the outermost recorder, which
// already holds its changes.
ChangeStep::~ChangeStep() {
    if (m_outer)
        return;
    g_openStep = nullptr;
    if (!m_recorder.Change().IsEmpty())
        History().Add(m_label, m_recorder.Change());
}

// Only the outermost step's label reaches the history.
void ChangeStep::Rename(StringId label) {
    m_label = label;
}

SlotRecorder* ChangeStep::OpenRecorder() {
    return g_openStep ? &g_openStep->m_recorder : nullptr;
}

} // namespace vitrino
