/*
 * Gathers one or two list files from the user and turns them into PartnerListe values when OK is
 * pressed. The constructor ties the template's controls to m_fields; accept reads the fields in
 * order into a local vector. Only when no filled field failed does that vector replace m_listen,
 * so Listen() stays empty until the dialog is accepted.
 */
#include "CTauschDlg.h"

#include "DialogBuilder.h"
#include "desktop/FileDialogs.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace vitrino {
namespace {

struct FieldIds {
    int edit, button, combo;
};
// Row i belongs to m_fields[i]: the constructor uses one index for both, so the two arrays must
// have the same length.
constexpr FieldIds kFieldIds[] = {{1020, 1050, 1012}, {1022, 1051, 1013}};

constexpr int kArten = 3; // PartnerArt::Automatisch to PartnerArt::Fehlende

// The "..." button beside a list's field: opens the file chooser in the folder of the field's file.
void ConnectFileButton(QPushButton& button, QLineEdit& field) {
    button.setToolTip(QStringLiteral("Liste auswählen"));
    // The field is the connection's context object as well as the captured reference, so the
    // connection ends when the field is destroyed.
    QObject::connect(&button, &QPushButton::clicked, &field, [&field] {
        const std::string folder =
            std::filesystem::path(PathFromQString(field.text())).parent_path().string();
        std::string fileName, path;
        if (ChooseOpenFile("*.txt;*.html;*.htm | Listen des Tauschpartners ||", folder, fileName, path)) {
            field.setText(PathToQString(path));
            field.setFocus();
        }
    });
}

} // namespace

CTauschDlg::CTauschDlg(QWidget* parent) : CTemplateDlg(170, parent) {
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        label->setWordWrap(true);
    for (std::size_t index = 0; index < std::size(m_fields); ++index) {
        FileField& field = m_fields[index];
        field.path = DlgItem<QLineEdit>(this, kFieldIds[index].edit);
        field.art = DlgItem<QComboBox>(this, kFieldIds[index].combo);
        ConnectFileButton(*DlgItem<QPushButton>(this, kFieldIds[index].button), *field.path);
        // The items follow the order of PartnerArt and take their texts from consecutive string
        // ids, because accept casts the combo index straight back to the enum.
        for (int art = 0; art < kArten; ++art)
            field.art->addItem(ToQString(LoadString(StringId::TauschArtAutomatisch + art)));
    }
    m_fields[0].path->setFocus();
}

void CTauschDlg::accept() {
    std::vector<PartnerListe> listen;
    for (const FileField& field : m_fields) {
        const std::string path = PathFromQString(field.path->text().trimmed());
        // Empty fields are skipped, so a file in the second field alone becomes entry 0 of the
        // result.
        if (path.empty())
            continue;
        std::optional<PartnerListe> liste =
            LiesPartnerListe(path, static_cast<PartnerArt>(field.art->currentIndex()));
        // Lists already read from an earlier field are dropped with the local vector; the next OK
        // reads them again.
        if (!liste) {
            field.path->setFocus();
            field.path->selectAll();
            return;
        }
        listen.push_back(std::move(*liste));
    }
    if (listen.empty()) {
        ShowMessage(StringId::PartnerKeineListeGewaehlt);
        m_fields[0].path->setFocus();
        return;
    }
    m_listen = std::move(listen);
    QDialog::accept();
}

} // namespace vitrino
