#pragma once

#include "CViewDlg.h"
#include "model/ListenAuswahl.h"

#include <cstdint>
#include <unordered_map>

namespace vitrino {

class CCaptionBar;
class CGroupListCtrl;
class CTotalsBar;

// The lists view (view 4): one list of figures grouped by series for a category and a range of
// years, as chosen in "Liste erstellen" and kept in the settings file, with its totals; printed, or
// written as an HTML page, a text file, a CSV file or a PDF file. It also compares a trade partner's
// lists with the collection.
class CListenView : public CViewDlg {
    Q_OBJECT
public:
    explicit CListenView(ViewHost& host);

    const ListenOptionen& Optionen() const { return m_optionen; }

protected:
    bool OnInitDialog() override;

private:
    void RegisterCommands();
    void ChooseList(int art);
    void ChooseOptions();
    // The partner's lists against the collection: what can be got and what can be given.
    void CompareWithPartner();
    // The figures of the chosen list with their thumbnails.
    void BuildTables();
    // The rows, totals and column alignments for the "X" options.
    void FillList();
    void ShowTitle();

    ListenOptionen m_optionen;
    ListenAuswahl m_auswahl;
    std::unordered_map<std::int32_t, int> m_imageOf; // thumbnail index by figure "Nummer"
    CCaptionBar* m_caption = nullptr;                // 1021
    CGroupListCtrl* m_list = nullptr;                // 1001
    CTotalsBar* m_totals = nullptr;                  // 1032
};

} // namespace vitrino
