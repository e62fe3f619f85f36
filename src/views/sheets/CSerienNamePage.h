#pragma once

#include "CObjektPage.h"

namespace vitrino {

// The data page of a series (template 137): its category, name, year of issue, series number and
// note.
class CSerienNamePage final : public CObjektPage {
public:
    explicit CSerienNamePage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    bool Validate() override;
    void Store(VitrinoObject& object) const override;
};

} // namespace vitrino
