#include "ViewFactory.h"

#include "CHauptmenueView.h"
#include "CListenView.h"

namespace vitrino {
namespace {

// Views that have only their frame so far: template, menu, toolbar and toolbar bitmap, so switching
// to them and back works with their own menus and toolbars.
constexpr ViewResources kAdmin{134, 129, 129, 0};
constexpr ViewResources kSeries{140, 131, 131, 142};
constexpr ViewResources kStatistics{156, 147, 147, 0};

} // namespace

CViewDlg* CreateView(int viewNumber, int /*objectNummer*/, ViewHost& host) {
    switch (viewNumber) {
    case 1: return new CHauptmenueView(host);
    case 2: return new CViewDlg(kAdmin, host);
    case 3: return new CViewDlg(kSeries, host);
    case 4: return new CListenView(host);
    case 5: return new CViewDlg(kStatistics, host);
    default: return nullptr;
    }
}

} // namespace vitrino
