#include "CFigurNamePage.h"

#include "PageFields.h"
#include "SheetControls.h"
#include "model/MoneyText.h"
#include "model/VitrinoObject.h"
#include "views/DialogBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <iterator>

namespace vitrino {
namespace {

// The kinds in Typ order from TypFigur on: list index i is Typ i + 2.
constexpr const char* kFigurenTypen[] = {"Figur/Spielzeug", "Beipackzettel", "Aufbauanleitung",
                                         "Variante",        "Puzzel",        "Comic"};

// "Anzahl" is stored in 16 bits: a larger count would not survive being saved.
constexpr NumberField kAnzahl{"Anzahl", 0, VitrinoObject::kMaxAnzahl};
// What the count field lets the user step and type; more than the page takes, so that a count
// above 32767 is refused with a message that names the limit instead of vanishing.
constexpr int kAnzahlSpinHighest = 60000;

} // namespace

CFigurNamePage::CFigurNamePage(QWidget* parent) : CObjektPage(parent) {
    BuildFromTemplate(this, kFigurNameTemplate);
    auto* kinds = DlgItem<QComboBox>(this, kFigurenTypCombo);
    for (const char* kind : kFigurenTypen)
        kinds->addItem(QString::fromLatin1(kind));
    DlgItem<QSpinBox>(this, kAnzahlSpin)->setRange(0, kAnzahlSpinHighest);
    connect(DlgItem<QLineEdit>(this, kWertEdit), &QLineEdit::editingFinished, this,
            &CFigurNamePage::ShowValueInNormalForm);
}

void CFigurNamePage::Load(const VitrinoObject& object) {
    const int kindIndex = object.Typ - TypFigur;
    const bool knownKind = kindIndex >= 0 && kindIndex < std::ssize(kFigurenTypen);
    DlgItem<QComboBox>(this, kFigurenTypCombo)->setCurrentIndex(knownKind ? kindIndex : -1);
    SetEditText(this, kNameEdit, object.GetName());
    SetEditText(this, kZubehoerEdit, object.GetZubehoer());
    FillObjectCombo(DlgItem<QComboBox>(this, kSerieCombo), TypSerie, object.Parent);
    SetEditText(this, kWertEdit, MoneyText(object.Wert));
    DlgItem<QCheckBox>(this, kSerienFigurCheck)->setChecked(object.SerienFigur != 0);
    SetEditText(this, kNotizEdit, object.GetText());
    DlgItem<QSpinBox>(this, kAnzahlSpin)->setValue(object.Anzahl);
}

bool CFigurNamePage::Validate() {
    return CheckNumberField(DlgItem<QSpinBox>(this, kAnzahlSpin), kAnzahl);
}

void CFigurNamePage::Store(VitrinoObject& object) const {
    // A kind the list does not know stays as it was rather than turning the item into a series.
    if (const int kindIndex = DlgItem<QComboBox>(this, kFigurenTypCombo)->currentIndex(); kindIndex >= 0)
        object.Typ = kindIndex + TypFigur;
    object.SetName(EditText(this, kNameEdit));
    object.SetZubehoer(EditText(this, kZubehoerEdit));
    object.Parent = SelectedNummer(DlgItem<QComboBox>(this, kSerieCombo));
    object.Wert = MoneyFromText(EditText(this, kWertEdit));
    object.SerienFigur = DlgItem<QCheckBox>(this, kSerienFigurCheck)->isChecked() ? 1 : 0;
    object.SetText(EditText(this, kNotizEdit));
    object.Anzahl = DlgItem<QSpinBox>(this, kAnzahlSpin)->value();
}

void CFigurNamePage::ShowValueInNormalForm() {
    SetEditText(this, kWertEdit, MoneyText(MoneyFromText(EditText(this, kWertEdit))));
}

} // namespace vitrino
