#pragma once

#include "res/StringId.h"
#include "store/SlotImages.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace vitrino {

// The collector's own changes of this session, step by step, so that each can be taken back and done
// again. A step keeps the slots of the object file it wrote as they were before and after, so that
// taking it back gives the file byte for byte as it was (a deleted record back in its slot with its
// "Nummer" and "Extern", an appended one gone with the length the file had), and the tally and name
// tables as a rebuild would make them. The oldest steps drop off beyond kMaxSteps.
class ChangeHistory {
public:
    static constexpr std::size_t kMaxSteps = 100;

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // What the next undo or redo would do, as the step was named.
    std::optional<StringId> UndoLabel() const;
    std::optional<StringId> RedoLabel() const;
    std::size_t UndoCount() const { return m_undo.size(); }

    // Takes the last step back (or does the last step taken back again). True when done. Refused
    // when another program changed the step's objects meanwhile: then nothing is written, the
    // collector is told, and the whole history is dropped, as no step before can be trusted either.
    bool Undo();
    bool Redo();
    // Forgets every step: after the data file was changed as a whole.
    void Clear();

    // The "Nummer" of every object the last undo or redo changed, so that a view shows just those anew.
    const std::vector<std::int32_t>& LastChanged() const { return m_lastChanged; }

    // A new step; the steps taken back can no longer be done again.
    void Add(StringId label, SlotChange change);

private:
    struct Step {
        StringId label;
        SlotChange change;
    };
    enum class Direction { Back, Again };
    bool Apply(Direction direction);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    std::vector<std::int32_t> m_lastChanged;
};

// The program's one history.
ChangeHistory& History();

// Makes the changes of the collection (AddObject, SaveObject, DeleteObject) made while it lives one
// step of the history, named label; a step that changed nothing is not kept. Steps opened inside it
// join it, so that "Alle Figuren +1" is one step however many figures it counts.
class ChangeStep {
public:
    explicit ChangeStep(StringId label);
    ~ChangeStep();
    ChangeStep(const ChangeStep&) = delete;
    ChangeStep& operator=(const ChangeStep&) = delete;

    // Names the step by what it turned out to be (an edit that moved the object).
    void Rename(StringId label);

    // The recorder of the open step, or nullptr.
    static SlotRecorder* OpenRecorder();

private:
    StringId m_label;
    ChangeStep* m_outer;
    SlotRecorder m_recorder;
};

} // namespace vitrino
