#include "ViewFactory.h"

#include "CAdminView.h"
#include "CHauptmenueView.h"
#include "CListenView.h"
#include "CSerieView.h"

namespace vitrino {
namespace {

// The statistics view has only its frame so far: template, menu and toolbar, so switching to it and
// back works with its own menu and toolbar.
constexpr ViewResources kStatistics{156, 147, 147, 0};

} // namespace

CViewDlg* CreateView(int viewNumber, int objectNummer, ViewHost& host) {
    switch (viewNumber) {
    case 1:
        return new CHauptmenueView(host);
    case 2:
        return new CAdminView(host);
    case 3: {
        auto* view = new CSerieView(host);
        view->SetObject(objectNummer);
        return view;
    }
    case 4:
        return new CListenView(host);
    case 5:
        return new CViewDlg(kStatistics, host);
    default:
        return nullptr;
    }
}

} // namespace vitrino
