#pragma once

#include <string>

namespace vitrino {

class CGroupListCtrl;

// The output commands of a shown group list (the lists view's and the trade window's), each asking
// for its file as the lists always have.

// On paper, titled by the caption with its line break as a blank.
void PrintGroupList(CGroupListCtrl& list, std::string title);
// As an HTML page titled by the caption, then opened in the web browser.
void SaveGroupListAsHtml(const CGroupListCtrl& list, const std::string& title);
// As a text file; its place is reported.
void SaveGroupListAsText(const CGroupListCtrl& list);

} // namespace vitrino
