#pragma once

#include "platform/ScopedInstall.h"

class VitrinoObject;

namespace vitrino {

// Who edits an object when a view calls VitrinoObject::Edit: the GUI installs the edit sheets, tests
// install a scripted editor. Edit changes the object in memory only and returns true when the user
// confirmed; on false the object is unchanged.
class ObjectEditor {
public:
    virtual ~ObjectEditor() = default;
    virtual bool Edit(VitrinoObject& object) = 0;
};

// Installs an editor (nullptr: none, so every Edit is refused) and returns the previous one.
ObjectEditor* SetObjectEditor(ObjectEditor* editor);
ObjectEditor* GetObjectEditor();

using ScopedObjectEditor = ScopedInstall<ObjectEditor, SetObjectEditor>;

} // namespace vitrino
