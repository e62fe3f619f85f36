/*
 * Helpers the data pages share for reading, filling and checking their fields by control id. Text
 * passes through the QString conversions on its way in and out.
 */
#include "PageFields.h"

#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "views/DialogBuilder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace vitrino {

std::string EditText(const QWidget* page, int controlId) {
    const auto* edit = DlgItem<QLineEdit>(page, controlId);
    return edit ? FromQString(edit->text()) : std::string();
}

void SetEditText(QWidget* page, int controlId, const std::string& text) {
    if (auto* edit = DlgItem<QLineEdit>(page, controlId))
        edit->setText(ToQString(text));
}

bool CheckNumberField(QSpinBox* box, const NumberField& field) {
    // The text, not value(): a number below the spin box's range is still only text until the
    // field loses the focus.
    bool isNumber = false;
    // An empty or non-numeric text leaves isNumber false and is refused like a number out of
    // range; both limits themselves are accepted.
    const int typed = box->cleanText().toInt(&isNumber);
    if (isNumber && typed >= field.lowest && typed <= field.highest)
        return true;
    ShowMessage(FormatString(StringId::FeldZahlBereich, field.name, field.lowest, field.highest),
                message_style::kRefusal);
    box->setFocus();
    box->selectAll();
    return false;
}

void FillObjectCombo(QComboBox* combo, int typ, std::int32_t selectedNummer) {
    combo->clear();
    int selected = 0;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (object.Typ != typ)
            continue;
        // Taken before addItem, the count is the index the new item will get: with two items
        // present it is 2.
        if (object.Nummer == selectedNummer)
            selected = combo->count();
        combo->addItem(ToQString(object.GetName()), object.Nummer);
    }
    // An empty list selects nothing, for which SelectedNummer returns 0.
    combo->setCurrentIndex(combo->count() > 0 ? selected : -1);
}

std::int32_t SelectedNummer(const QComboBox* combo) {
    return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

} // namespace vitrino
