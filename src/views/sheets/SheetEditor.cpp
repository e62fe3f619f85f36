/*
 * Runs a fresh edit sheet for each call and returns its result.
 */
#include "SheetEditor.h"

#include "CEditSheet.h"

#include <QApplication>

namespace vitrino {

bool SheetEditor::Edit(VitrinoObject& object) {
    CEditSheet sheet(object, QApplication::activeWindow());
    return sheet.Edit(object);
}

} // namespace vitrino
