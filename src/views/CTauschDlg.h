#pragma once

#include "CTemplateDlg.h"
#include "interchange/PartnerListe.h"

#include <vector>

class QComboBox;
class QLineEdit;

namespace vitrino {

// "Tauschpartner vergleichen" (template 170): one or two files of the partner's lists, each with the
// kind it holds (recognised or named). OK reads them; a file that cannot be read keeps the dialog
// open, its message shown and its field selected.
class CTauschDlg : public CTemplateDlg {
    Q_OBJECT

public:
    explicit CTauschDlg(QWidget* parent = nullptr);

    // The lists read on OK, in the order of the fields.
    const std::vector<PartnerListe>& Listen() const { return m_listen; }

    void accept() override;

private:
    struct FileField {
        QLineEdit* path = nullptr;
        QComboBox* art = nullptr;
    };
    FileField m_fields[2];
    std::vector<PartnerListe> m_listen;
};

} // namespace vitrino
