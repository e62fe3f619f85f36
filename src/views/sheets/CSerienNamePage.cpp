/*
 * Moves a series between the object and its fields. kJahr and kSerienNummer serve twice, as spin
 * box ranges and as the limits Validate checks, so changing one changes both.
 */
#include "CSerienNamePage.h"

#include "PageFields.h"
#include "SheetControls.h"
#include "model/VitrinoObject.h"
#include "views/DialogBuilder.h"
#include "views/NumberSpinBox.h"

#include <QComboBox>
#include <QSpinBox>

namespace vitrino {

CSerienNamePage::CSerienNamePage(QWidget* parent) : CObjektPage(parent) {
    BuildFromTemplate(this, kSerienNameTemplate);
    DlgItem<QSpinBox>(this, kJahrSpin)->setRange(kJahr.lowest, kJahr.highest);
    DlgItem<QSpinBox>(this, kSerienNummerSpin)->setRange(kSerienNummer.lowest, kSerienNummer.highest);
}

void CSerienNamePage::Load(const VitrinoObject& object) {
    FillObjectCombo(DlgItem<QComboBox>(this, kKategorieCombo), TypKategorie, object.Parent);
    SetEditText(this, kNameEdit, object.GetName());
    DlgItem<NumberSpinBox>(this, kJahrSpin)->SetNumber(object.Jahr);
    // A series keeps its number in Anzahl, the member that holds the count for a figure.
    DlgItem<NumberSpinBox>(this, kSerienNummerSpin)->SetNumber(object.Anzahl);
    SetEditText(this, kNotizEdit, object.GetText());
}

bool CSerienNamePage::Validate() {
    // The && stops at the first bad field, so one message appears at a time. A year of 1969 is
    // refused, 1970 and 2100 pass.
    return CheckNumberField(DlgItem<QSpinBox>(this, kJahrSpin), kJahr) &&
           CheckNumberField(DlgItem<QSpinBox>(this, kSerienNummerSpin), kSerienNummer);
}

void CSerienNamePage::Store(VitrinoObject& object) const {
    object.Parent = SelectedNummer(DlgItem<QComboBox>(this, kKategorieCombo));
    object.SetName(EditText(this, kNameEdit));
    object.Jahr = DlgItem<QSpinBox>(this, kJahrSpin)->value();
    object.Anzahl = DlgItem<QSpinBox>(this, kSerienNummerSpin)->value();
    object.SetText(EditText(this, kNotizEdit));
}

} // namespace vitrino
