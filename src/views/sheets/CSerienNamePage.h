#pragma once

#include "CObjektPage.h"
#include "PageFields.h"

namespace vitrino {

// The data page of a series (template 137): its category, name, year of issue, series number and
// note.
class CSerienNamePage final : public CObjektPage {
public:
    // The numbers the page accepts, and so the numbers their spin boxes step through.
    static constexpr NumberField kJahr{"Erscheinungsjahr", 1970, 2100};
    static constexpr NumberField kSerienNummer{"Serie Nr.", 1, 1000};

    explicit CSerienNamePage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    bool Validate() override;
    void Store(VitrinoObject& object) const override;
};

} // namespace vitrino
