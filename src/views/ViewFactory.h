#pragma once

namespace vitrino {

class CViewDlg;
class ViewHost;

// The view of a view number (1 category overview, 2 admin, 3 series, 4 lists, 5 statistics), not yet
// created as a window; nullptr for any other number. objectNummer is the series view's object.
CViewDlg* CreateView(int viewNumber, int objectNummer, ViewHost& host);

} // namespace vitrino
