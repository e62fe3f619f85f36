/*
 * Creates the view object for a view number and ties it to the host. The caller gets a plain
 * pointer from new; objectNummer matters to the series view alone.
 */
#include "ViewFactory.h"

#include "CAdminView.h"
#include "CHauptmenueView.h"
#include "CListenView.h"
#include "CSerieView.h"
#include "CStatistikView.h"

namespace vitrino {

CViewDlg* CreateView(ViewNumber view, int objectNummer, ViewHost& host) {
    switch (view) {
    case ViewNumber::Hauptmenue:
        return new CHauptmenueView(host);
    case ViewNumber::Admin:
        return new CAdminView(host);
    case ViewNumber::Serie: {
        auto* view = new CSerieView(host);
        view->SetObject(objectNummer);
        return view;
    }
    case ViewNumber::Listen:
        return new CListenView(host);
    case ViewNumber::Statistik:
        return new CStatistikView(host);
    case ViewNumber::None:
        // None leaves the switch and ends at nullptr, so callers have to check the result.
        break;
    }
    return nullptr;
}

} // namespace vitrino
