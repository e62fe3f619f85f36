#pragma once

#include "interchange/TauschAbgleich.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace vitrino {

class CCaptionBar;
class CGroupListCtrl;
class CTotalsBar;

// The result of a trade comparison: a tab per list ("Das kann ich bekommen", "Das kann ich geben"),
// each a caption, the list grouped by series and its totals; the note on the partner's rows below;
// "Ausgabe" prints or writes the list of the shown tab as the lists view does.
class CTauschErgebnisDlg : public QDialog {
    Q_OBJECT

public:
    CTauschErgebnisDlg(const std::vector<PartnerListe>& listen, const TauschErgebnis& ergebnis,
                       QWidget* parent = nullptr);

    struct Page {
        QWidget* widget = nullptr; // built from template 171
        CCaptionBar* caption = nullptr;
        CGroupListCtrl* list = nullptr;
        CTotalsBar* totals = nullptr;
    };
    const Page& PageAt(int index) const { return m_pages[index]; }
    QTabWidget* Tabs() const { return m_tabs; }
    QLabel* Note() const { return m_note; }
    QPushButton* OutputButton() const { return m_output; }

private:
    Page MakePage(StringId welche, const std::vector<PartnerListe>& listen, const ListenTabelle& liste);
    void Output(int commandId);

    QTabWidget* m_tabs;
    Page m_pages[2];
    QLabel* m_note = nullptr;
    QPushButton* m_output = nullptr;
};

} // namespace vitrino
