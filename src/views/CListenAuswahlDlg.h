#pragma once

#include "CTemplateDlg.h"
#include "model/ListenAuswahl.h"

class QComboBox;
class QLineEdit;

namespace vitrino {

// "Liste erstellen" (template 146): the list kind, the category (every category of the tally table,
// sorted by name), the years (1900 to 2100) and the variants. On OK the choices are in Optionen();
// a year out of range keeps the dialog open with its message.
class CListenAuswahlDlg : public CTemplateDlg {
    Q_OBJECT

public:
    CListenAuswahlDlg(const ListenOptionen& optionen, const std::string& kategorieName,
                      QWidget* parent = nullptr);

    const ListenOptionen& Optionen() const { return m_optionen; }

    void accept() override;

private:
    void FillCategories(const std::string& selectedName);
    bool TakeYear(QLineEdit* edit, const char* field, int& year) const;

    ListenOptionen m_optionen;
    QComboBox* m_kinds;
    QComboBox* m_categories;
    QLineEdit* m_from;
    QLineEdit* m_to;
};

// "Listenoptionen" (template 151): the two "X" options.
class CListenOptionDlg : public CTemplateDlg {
    Q_OBJECT

public:
    CListenOptionDlg(const ListenOptionen& optionen, QWidget* parent = nullptr);

    const ListenOptionen& Optionen() const { return m_optionen; }

    void accept() override;

private:
    ListenOptionen m_optionen;
};

} // namespace vitrino
