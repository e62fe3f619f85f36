#pragma once

#include "CObjektPage.h"
#include "PageFields.h"

namespace vitrino {

// The data page of a series (template 137): its category, name, year of issue, series number and
// note.
class CSerienNamePage final : public CObjektPage {
public:
    // The years the page accepts, and so the years the spin box steps through.
    static constexpr NumberField kJahr{"Erscheinungsjahr", 1970, 2100};

    explicit CSerienNamePage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    bool Validate() override;
    void Store(VitrinoObject& object) const override;
};

} // namespace vitrino
