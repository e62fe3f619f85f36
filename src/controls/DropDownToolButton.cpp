/*
 * Turns a press on the button's arrow, or Alt+Down, into a signal instead of a menu. The popup
 * mode is the one record of whether there is an arrow, and both event handlers check it before
 * they act. Other input goes on to QToolButton.
 */
#include "DropDownToolButton.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionToolButton>

namespace vitrino {

DropDownToolButton::DropDownToolButton(QWidget* parent) : QToolButton(parent), m_arrowMenu(new QMenu(this)) {}

void DropDownToolButton::SetDropDown(bool dropDown) {
    setMenu(dropDown ? m_arrowMenu : nullptr);
    setPopupMode(dropDown ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
    // The arrow adds to the size hint, so the layout has to measure the button again.
    updateGeometry();
}

QRect DropDownToolButton::ArrowRect() const {
    QStyleOptionToolButton option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
}

void DropDownToolButton::mousePressEvent(QMouseEvent* event) {
    if (HasDropDown() && event->button() == Qt::LeftButton &&
        ArrowRect().contains(event->position().toPoint())) {
        Q_EMIT arrowPressed();
        // Returns before the base class sees the press, as it would open the empty menu.
        return;
    }
    QToolButton::mousePressEvent(event);
}

void DropDownToolButton::keyPressEvent(QKeyEvent* event) {
    if (HasDropDown() && event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier) {
        Q_EMIT arrowPressed();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace vitrino
