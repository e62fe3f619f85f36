/*
 * Carries a category's name and note between the object and two edit fields. It does not override
 * Validate, so the base class accepts whatever is entered.
 */
#include "CKategorieNamePage.h"

#include "PageFields.h"
#include "SheetControls.h"
#include "model/VitrinoObject.h"
#include "views/DialogBuilder.h"

namespace vitrino {

CKategorieNamePage::CKategorieNamePage(QWidget* parent) : CObjektPage(parent) {
    // Comes first, as Load and Store find the fields by their ids.
    BuildFromTemplate(this, kKategorieNameTemplate);
}

void CKategorieNamePage::Load(const VitrinoObject& object) {
    SetEditText(this, kNameEdit, object.GetName());
    SetEditText(this, kNotizEdit, object.GetText());
}

void CKategorieNamePage::Store(VitrinoObject& object) const {
    object.SetName(EditText(this, kNameEdit));
    object.SetText(EditText(this, kNotizEdit));
}

} // namespace vitrino
