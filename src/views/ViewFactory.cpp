#include "ViewFactory.h"

#include "CAdminView.h"
#include "CHauptmenueView.h"
#include "CSerieView.h"

namespace vitrino {
namespace {

// Views that have only their frame so far: template, menu, toolbar and toolbar bitmap, so switching
// to them and back works with their own menus and toolbars.
constexpr ViewResources kLists{144, 146, 146, 148};
constexpr ViewResources kStatistics{156, 147, 147, 0};

} // namespace

CViewDlg* CreateView(int viewNumber, int objectNummer, ViewHost& host) {
    switch (viewNumber) {
    case 1: return new CHauptmenueView(host);
    case 2: return new CAdminView(host);
    case 3: {
        auto* view = new CSerieView(host);
        view->SetObject(objectNummer);
        return view;
    }
    case 4: return new CViewDlg(kLists, host);
    case 5: return new CViewDlg(kStatistics, host);
    default: return nullptr;
    }
}

} // namespace vitrino
