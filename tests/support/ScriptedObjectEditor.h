#pragma once

#include "model/ObjectEditor.h"
#include "model/VitrinoObject.h"

#include <deque>
#include <functional>
#include <vector>

namespace vitrino::test {

// Stands in for the edit sheets while it lives: each VitrinoObject::Edit is recorded (the object as
// the sheet would have opened with) and answered by the next scripted step, then cancelled.
class ScriptedObjectEditor final : public ObjectEditor {
public:
    using Change = std::function<void(VitrinoObject&)>;

    ScriptedObjectEditor() : m_scope(*this) {}

    // The user changes the object and presses OK.
    void ConfirmNext(Change change = [](VitrinoObject&) {}) { m_steps.push_back(std::move(change)); }
    // The user presses Abbrechen.
    void CancelNext() { m_steps.push_back(nullptr); }

    bool Edit(VitrinoObject& object) override {
        m_opened.push_back(object);
        if (m_steps.empty())
            return false;
        const Change change = std::move(m_steps.front());
        m_steps.pop_front();
        if (!change)
            return false;
        change(object);
        return true;
    }

    const std::vector<VitrinoObject>& Opened() const { return m_opened; }

private:
    std::deque<Change> m_steps;
    std::vector<VitrinoObject> m_opened;
    ScopedObjectEditor m_scope;
};

} // namespace vitrino::test
