#pragma once

#include "model/ObjectEditor.h"
#include "model/VitrinoObject.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace vitrino::test {

// Stands in for the edit sheets while it lives: each VitrinoObject::Edit is recorded (the object as
// the sheet would have opened with) and answered by the next scripted step. A sheet beyond the script
// is cancelled, and with Unexpected::Fail it also fails the test.
class ScriptedObjectEditor final : public ObjectEditor {
public:
    using Change = std::function<void(VitrinoObject&)>;
    enum class Unexpected { Cancel, Fail };

    explicit ScriptedObjectEditor(Unexpected unexpected = Unexpected::Cancel)
        : m_unexpected(unexpected), m_scope(*this) {}

    // The user changes the object and presses OK.
    void ConfirmNext(Change change = [](VitrinoObject&) {}) { m_steps.push_back({std::move(change), true}); }
    // The user (perhaps after changing the object) presses Abbrechen.
    void CancelNext(Change change = [](VitrinoObject&) {}) { m_steps.push_back({std::move(change), false}); }

    bool Edit(VitrinoObject& object) override {
        m_opened.push_back(object);
        if (m_steps.empty()) {
            if (m_unexpected == Unexpected::Fail)
                ADD_FAILURE() << "an edit sheet opened that the test did not expect";
            return false;
        }
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step.change(object);
        return step.confirmed;
    }

    const std::vector<VitrinoObject>& Opened() const { return m_opened; }
    // Whether every scripted sheet has opened.
    bool Done() const { return m_steps.empty(); }

private:
    struct Step {
        Change change;
        bool confirmed;
    };

    Unexpected m_unexpected;
    std::deque<Step> m_steps;
    std::vector<VitrinoObject> m_opened;
    ScopedObjectEditor m_scope;
};

} // namespace vitrino::test
