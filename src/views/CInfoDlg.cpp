/*
 * Fills the about box: InfoText formats its markup from the bitmap's number, the version text and
 * the current year, and the constructor puts the result into the text panel. The close button ends
 * the dialog as accepted.
 */
#include "CInfoDlg.h"

#include "DialogBuilder.h"
#include "controls/CMarkupTextControl.h"
#include "platform/Clock.h"
#include "res/StringFormat.h"
#include "startup/DataVersion.h"

#include <QPushButton>

namespace vitrino {
namespace {

constexpr int kTemplate = 100;
constexpr int kTextArea = 1025;
constexpr int kCloseButton = 1;
constexpr unsigned kProgramBitmap = 154;

} // namespace

std::string InfoText() {
    return FormatString(StringId::InfoText, kProgramBitmap, GetVersionText(), Today().year);
}

CInfoDlg::CInfoDlg(QWidget* parent) : QDialog(parent) {
    BuildFromTemplate(this, kTemplate);
    DlgItem<CMarkupTextControl>(this, kTextArea)->SetWindowText(InfoText());
    connect(DlgItem<QPushButton>(this, kCloseButton), &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace vitrino
