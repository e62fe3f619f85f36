#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace vitrino {

struct DialogTemplate;

// The dialog font's base units (average character width, line height), from which dialog units are
// converted: x pixels = x units × width / 4, y pixels = y units × height / 8.
QSize DialogBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const QRect& units, const QSize& baseUnits);

// Creates the template's controls as children of the dialog, in tab order, each at its rectangle and
// carrying its control id, and sizes the dialog to the template. A numbers-only edit followed by a spin
// becomes one spin box over both rectangles, found by either id. A label with a mnemonic is the buddy
// of the control after it. Returns false for an unknown template id.
bool BuildFromTemplate(QWidget* dialog, int templateId);
void BuildFromTemplate(QWidget* dialog, const DialogTemplate& dialogTemplate);

// The dialog's control with the id (a direct child), or nullptr.
QWidget* GetDlgItem(const QWidget* dialog, int controlId);
int ControlId(const QWidget* control);

template <class Control> Control* DlgItem(const QWidget* dialog, int controlId) {
    return qobject_cast<Control*>(GetDlgItem(dialog, controlId));
}

} // namespace vitrino
