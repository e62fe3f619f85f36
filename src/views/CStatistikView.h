#pragma once

#include "CViewDlg.h"

namespace vitrino {

struct FigurenStatistik;
struct ListenTabelle;

// The statistics view (view 5): how many series figures of the whole collection the collector has
// once, more than once and not at all, as a pie chart and a sentence, and per series in a list
// grouped by category with totals, which can be printed or saved as a PDF or CSV file. Built once
// when the view is created.
class CStatistikView : public CViewDlg {
    Q_OBJECT
public:
    explicit CStatistikView(ViewHost& host);

protected:
    bool OnInitDialog() override;

private:
    void ShowFigures(const FigurenStatistik& figuren);
    void ShowSeries(const ListenTabelle& liste);
};

} // namespace vitrino
