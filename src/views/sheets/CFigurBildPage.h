#pragma once

#include "CObjektPage.h"

#include <string>

namespace vitrino {

// The picture page every sheet shares (template 136): the object's picture from "bilder/", its file
// name, and buttons to choose another picture or to remove it. Choosing copies the file into
// "bilder/" at once, and removing may delete it there at once; the object itself only changes when
// the sheet is confirmed.
class CFigurBildPage final : public CObjektPage {
    Q_OBJECT

public:
    explicit CFigurBildPage(QWidget* parent = nullptr);

    void Load(const VitrinoObject& object) override;
    void Store(VitrinoObject& object) const override;

private:
    void ShowPicture();
    void ChoosePicture();
    void RemovePicture();

    std::string m_picture; // file name inside "bilder/", empty = none
};

} // namespace vitrino
