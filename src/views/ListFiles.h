#pragma once

#include "res/CommandIds.h"
#include "res/StringId.h"

#include <string>

namespace vitrino {

class CGroupListCtrl;

// How a shown group list goes out: the stem of the proposed file names, its caption (the HTML page's
// title; on paper and in the PDF file on one line, its line break a blank) and what its groups are
// (the first column of the CSV file).
struct ListOutputNames {
    std::string stem;
    std::string caption;
    StringId gruppe;
};

// The output commands every group list offers, in the order of the output menu.
inline constexpr int kListOutputCommands[] = {command::Print, command::WriteHtml, command::WriteText,
                                              command::WriteCsv, command::WritePdf};

// Runs one of them: on paper (the print dialog), or into a file the collector chooses: the HTML
// page, then opened in the browser; the text file; the CSV file; the PDF file of the printed pages.
// A written text, CSV or PDF file is confirmed with its path.
void RunListOutput(int commandId, CGroupListCtrl& list, const ListOutputNames& names);

} // namespace vitrino
