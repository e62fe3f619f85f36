#pragma once

#include "CObjektPage.h"

namespace vitrino {

// The data page of a figure item (template 135): kind, name, accessory, series, catalogue value,
// standard-series flag, note and the collector's count.
class CFigurNamePage final : public CObjektPage {
public:
    explicit CFigurNamePage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    bool Validate() override;
    void Store(VitrinoObject& object) const override;

private:
    // The value field shows what it will store as soon as the user leaves it.
    void ShowValueInNormalForm();
};

} // namespace vitrino
