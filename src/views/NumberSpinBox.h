#pragma once

#include <QSpinBox>

namespace vitrino {

// The spin box of a dialog's number field. Its arrows stay inside its range, while a number outside
// it, typed or shown by SetNumber, stays in the field until the page's check on OK names it: a plain
// QSpinBox would put back its last value when the field loses the focus, is hidden or takes Enter,
// and the user's number would be gone without a word.
class NumberSpinBox final : public QSpinBox {
    Q_OBJECT

public:
    explicit NumberSpinBox(QWidget* parent = nullptr);

    // Shows the number even when it lies outside the range; value() then keeps the nearest end.
    void SetNumber(int number);

    void stepBy(int steps) override;

protected:
    QString textFromValue(int value) const override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeepIfOutOfRange(const QString& text);

    QString m_kept; // shown instead of the value until the user edits the field or steps
};

} // namespace vitrino
