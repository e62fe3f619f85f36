#include "CollectionChanges.h"

#include "CObjektDatei.h"
#include "ChangeHistory.h"
#include "NamenTabelle.h"
#include "SummenTabelle.h"
#include "VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"

namespace vitrino {
namespace {

// The object file's writes of one change go into the open step of the history, if any.
class RecordedChange {
public:
    RecordedChange() { g_objektDatei.SetSlotRecorder(ChangeStep::OpenRecorder()); }
    ~RecordedChange() { g_objektDatei.SetSlotRecorder(nullptr); }
    RecordedChange(const RecordedChange&) = delete;
    RecordedChange& operator=(const RecordedChange&) = delete;
};

} // namespace

bool AddObject(VitrinoObject& object) {
    // Cancel by default (see the message's style): a full disk must not keep a script or a held-down
    // Enter key in the loop.
    const RecordedChange recorded;
    while (!object.Add())
        if (ShowMessage(StringId::NeuerEintragNichtGespeichert) != IDRETRY)
            return false;
    AddToTallies(object);
    AddName(object);
    return true;
}

bool SaveObject(const VitrinoObject& before, VitrinoObject& after) {
    const RecordedChange recorded;
    if (!after.Save())
        return false;
    UpdateTallies(before, after);
    UpdateName(after);
    return true;
}

bool DeleteObject(VitrinoObject& object) {
    const RecordedChange recorded;
    if (!object.Delete(-1))
        return false;
    RemoveFromTallies(object);
    RemoveName(object);
    return true;
}

} // namespace vitrino
