#include "CollectionChanges.h"

#include "NamenTabelle.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"

namespace vitrino {

bool AddObject(VitrinoObject& object) {
    // Cancel by default (see the message's style): a full disk must not keep a script or a held-down
    // Enter key in the loop.
    while (!object.Add())
        if (ShowMessage(StringId::NeuerEintragNichtGespeichert) != IDRETRY)
            return false;
    AddToTallies(object);
    AddName(object);
    return true;
}

bool SaveObject(const VitrinoObject& before, VitrinoObject& after) {
    if (!after.Save())
        return false;
    UpdateTallies(before, after);
    UpdateName(after);
    return true;
}

bool DeleteObject(VitrinoObject& object) {
    if (!object.Delete(-1))
        return false;
    RemoveFromTallies(object);
    RemoveName(object);
    return true;
}

} // namespace vitrino
