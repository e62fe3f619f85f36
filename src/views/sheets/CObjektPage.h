#pragma once

#include <QWidget>

class VitrinoObject;

namespace vitrino {

// One page of an edit sheet: shows its part of the object, checks what the user entered and copies
// it back. Pages change nothing but their own fields until Store.
class CObjektPage : public QWidget {
public:
    using QWidget::QWidget;

    virtual void Load(const VitrinoObject& object) = 0;
    // Reports the first field that cannot be taken, puts the focus into it and returns false.
    virtual bool Validate() { return true; }
    // Each text is cut to its field's width by the object.
    virtual void Store(VitrinoObject& object) const = 0;
};

} // namespace vitrino
