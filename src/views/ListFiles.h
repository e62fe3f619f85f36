#pragma once

#include "res/StringId.h"

#include <string>

namespace vitrino {

class CGroupListCtrl;

// The files a shown group list is saved to, each after the file chooser asked where (`stem` + the
// format's extension proposed): the HTML page (then opened in the browser), the text file, the CSV
// file with the groups, named by `gruppe`, in its first column, and the PDF file of the printed
// pages headed by `printedTitle`. A written file is confirmed with its path.
void SaveListAsHtml(const CGroupListCtrl& list, const std::string& stem, const std::string& title);
void SaveListAsText(const CGroupListCtrl& list, const std::string& stem);
void SaveListAsCsv(const CGroupListCtrl& list, const std::string& stem, StringId gruppe);
void SaveListAsPdf(const CGroupListCtrl& list, const std::string& stem, const std::string& printedTitle);

} // namespace vitrino
