#pragma once

#include "model/ObjectEditor.h"

namespace vitrino {

// The program's editor: VitrinoObject::Edit shows the object's edit sheet over the active window.
// Installed for as long as it lives; the application keeps one for its whole run.
class SheetEditor final : public ObjectEditor {
public:
    SheetEditor() : m_scope(*this) {}
    bool Edit(VitrinoObject& object) override;

private:
    ScopedObjectEditor m_scope;
};

} // namespace vitrino
