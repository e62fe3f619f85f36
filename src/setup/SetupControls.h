#pragma once

#include <QWidget>

namespace vitrino {

// The wizard's pages carry the control ids of their templates, under the property the program's
// dialogs use, so that tests find a control by its id on either program.
inline void SetControlId(QWidget* control, int controlId) {
    control->setProperty("vitrinoControlId", controlId);
}

// The page's control with the id (at any depth), or nullptr.
template <class Control = QWidget> Control* FindControl(const QWidget* page, int controlId) {
    for (QWidget* child : page->findChildren<QWidget*>())
        if (child->property("vitrinoControlId").toInt() == controlId)
            return qobject_cast<Control*>(child);
    return nullptr;
}

} // namespace vitrino
