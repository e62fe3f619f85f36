/*
 * Lets the user choose, replace or remove an object's picture. m_picture holds the page's current
 * name: Load fills it, ChoosePicture and RemovePicture change it, and Store hands it to the
 * object. ShowPicture has to follow each change, since it alone brings the image, the name field
 * and the remove button into line with it.
 */
#include "CFigurBildPage.h"

#include "PictureFiles.h"
#include "SheetControls.h"
#include "controls/CImageControl.h"
#include "controls/CTextField.h"
#include "desktop/FileDialogs.h"
#include "model/PictureName.h"
#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"

#include <QPushButton>

#include <optional>
#include <utility>

namespace vitrino {
namespace {

// The name is stored in a 32-byte field; with room to spare the limit is 30 characters.
constexpr std::size_t kLongestPictureName = 30;

// The picture name a chosen file gets, or nothing after the message why it cannot be one: the name
// is stored as it is, never changed to fit.
std::optional<std::string> ChosenPictureName(const std::string& fileName) {
    // The checks run in order and the first that fails gives the only message. The length is
    // counted in bytes: 30 still passes, 31 is refused.
    const std::optional<std::string> name = PictureNameOf(fileName);
    if (!name)
        ShowMessage(FormatString(StringId::BildnameNichtSpeicherbar, Cp1252FromUtf8(fileName)),
                    message_style::kRefusal);
    else if (name->size() > kLongestPictureName)
        ShowMessage(LoadString(StringId::DateinameZuLang), message_style::kRefusal);
    else if (!IsPlainFileName(*name))
        ShowMessage(FormatString(StringId::BildnameNichtErlaubt, *name), message_style::kRefusal);
    else if (IsBackupDataFileName(*name))
        ShowMessage(FormatString(StringId::BildnameWieSicherungsdatei, *name), message_style::kRefusal);
    else
        return name;
    return std::nullopt;
}

} // namespace

CFigurBildPage::CFigurBildPage(QWidget* parent) : CObjektPage(parent) {
    BuildFromTemplate(this, kFigurBildTemplate);
    connect(DlgItem<QPushButton>(this, kDurchsuchenButton), &QPushButton::clicked, this,
            &CFigurBildPage::ChoosePicture);
    connect(DlgItem<QPushButton>(this, kBildLoeschenButton), &QPushButton::clicked, this,
            &CFigurBildPage::RemovePicture);
}

void CFigurBildPage::Load(const VitrinoObject& object) {
    m_picture = object.GetPicture();
    ShowPicture();
}

void CFigurBildPage::Store(VitrinoObject& object) const {
    object.SetPicture(m_picture);
}

void CFigurBildPage::ShowPicture() {
    auto* image = DlgItem<CImageControl>(this, kBildImage);
    // A name from an old record that would lead out of "bilder/" shows no picture.
    if (!m_picture.empty() && IsPlainFileName(m_picture))
        image->LoadPicture(PicturePath(m_picture));
    else
        image->ClearPicture();
    // Depends on the name, not on whether a picture could be shown, so a name that is refused
    // above can still be removed.
    DlgItem<QPushButton>(this, kBildLoeschenButton)->setEnabled(!m_picture.empty());
    DlgItem<CTextField>(this, kBildNameField)->SetTextIfChanged(m_picture);
}

void CFigurBildPage::ChoosePicture() {
    std::string fileName = "*.jpg";
    std::string path;
    if (!ChooseOpenFile("*.jpg | Bilddateien ||", "", fileName, path))
        return;
    std::optional<std::string> name = ChosenPictureName(fileName);
    if (!name)
        return;
    // The copy comes before m_picture changes: after a cancelled dialog, a refused name or a
    // failed copy the page keeps its former picture.
    if (!CopyIntoPictureFolder(path, *name)) {
        ShowMessage(LoadString(StringId::DateiNichtKopiert), message_style::kRefusal);
        return;
    }
    m_picture = std::move(*name);
    ShowPicture();
}

void CFigurBildPage::RemovePicture() {
    if (m_picture.empty())
        return;
    if (ShowMessage(StringId::BildzuordnungAufhebenFrage) != IDYES)
        return;
    // The name is needed for the second question after m_picture has been emptied. From here on
    // the assignment is gone from the page, even if the user keeps the file or deleting it fails.
    const std::string name = std::exchange(m_picture, std::string());
    ShowPicture();
    if (ShowMessage(StringId::BilddateiLoeschenFrage, name) != IDYES)
        return;
    // Checked again before deleting, because a name loaded from a record has not passed
    // ChosenPictureName; one that leads out of the folder is reported and its file left alone.
    if (!IsPlainFileName(name))
        ShowMessage(FormatString(StringId::BilddateiAusserhalb, name), message_style::kRefusal);
    else if (!DeletePictureFile(name))
        ShowMessage(FormatString(StringId::BilddateiNichtGeloescht, name), message_style::kRefusal);
}

} // namespace vitrino
