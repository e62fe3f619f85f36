#pragma once

#include "CObjektPage.h"

namespace vitrino {

// The data page of a category (template 138): name and note.
class CKategorieNamePage final : public CObjektPage {
public:
    explicit CKategorieNamePage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    void Store(VitrinoObject& object) const override;
};

} // namespace vitrino
