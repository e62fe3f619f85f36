#include "ViewFactory.h"

#include "CAdminView.h"
#include "CHauptmenueView.h"
#include "CListenView.h"
#include "CSerieView.h"
#include "CStatistikView.h"

namespace vitrino {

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
        return new CStatistikView(host);
    default:
        return nullptr;
    }
}

} // namespace vitrino
