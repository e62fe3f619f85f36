#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QComboBox;
class QSpinBox;

namespace vitrino {

// The text of a page's one-line edit (Windows-1252), and showing one.
std::string EditText(const QWidget* page, int controlId);
void SetEditText(QWidget* page, int controlId, const std::string& text);

// A number field of a page: the spin box's range is what the user can step and type, the check on
// OK what the page accepts and what it refuses with a message. A number typed outside the spin
// box's range stays in the field (NumberSpinBox) until that check names it.
struct NumberField {
    const char* name; // as the label says, without the colon
    int lowest;
    int highest;
};

// Whether the field shows a number in the field's range. If not, a message names the field and its
// range, the focus goes into the field and the result is false.
bool CheckNumberField(QSpinBox* box, const NumberField& field);

// Fills a drop-down list with every object of the Typ in the data file, in file order, each item
// carrying its "Nummer", and selects the one with the given "Nummer" (or the first when none has it).
void FillObjectCombo(QComboBox* combo, int typ, std::int32_t selectedNummer);
// The "Nummer" of the selected object, 0 when nothing is selected.
std::int32_t SelectedNummer(const QComboBox* combo);

} // namespace vitrino
