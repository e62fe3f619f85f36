/*
 * A spin box that can display a number its range does not allow. The base class keeps value()
 * within the range, while m_kept holds the deviating text and textFromValue returns it in place of
 * the value. The text is captured before the base class handles an event that would correct it,
 * and dropped when the user types, steps or a new number is set.
 */
#include "NumberSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vitrino {

NumberSpinBox::NumberSpinBox(QWidget* parent) : QSpinBox(parent) {
    // textEdited comes from the user's typing only, not from text set by the program, so the spin
    // box's own updates do not drop the kept text.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_kept.clear(); });
}

void NumberSpinBox::SetNumber(int number) {
    m_kept.clear();
    // Must come before setValue, which clamps the number and asks textFromValue for the text to
    // show.
    KeepIfOutOfRange(QString::number(number));
    setValue(number);
}

void NumberSpinBox::stepBy(int steps) {
    // A number outside the range steps from the range's nearest end, not from the last value.
    KeepIfOutOfRange(lineEdit()->text());
    // With a range of 1 to 99 and 150 in the field, setValue clamps to 99; one step down then
    // gives 98, one step up stays at 99. The kept text is cleared first, or it would go on hiding
    // the value.
    if (!m_kept.isEmpty()) {
        const int kept = m_kept.toInt();
        m_kept.clear();
        setValue(kept);
    }
    QSpinBox::stepBy(steps);
}

QString NumberSpinBox::textFromValue(int value) const {
    return m_kept.isEmpty() ? QSpinBox::textFromValue(value) : m_kept;
}

void NumberSpinBox::focusOutEvent(QFocusEvent* event) {
    KeepIfOutOfRange(lineEdit()->text());
    QSpinBox::focusOutEvent(event);
}

void NumberSpinBox::hideEvent(QHideEvent* event) {
    KeepIfOutOfRange(lineEdit()->text());
    QSpinBox::hideEvent(event);
}

void NumberSpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return)
        KeepIfOutOfRange(lineEdit()->text());
    QSpinBox::keyPressEvent(event);
}

void NumberSpinBox::KeepIfOutOfRange(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // Text that is empty, no number or too large for an int is not kept and is left to the base
    // class.
    if (isNumber && (number < minimum() || number > maximum()))
        m_kept = text;
}

} // namespace vitrino
