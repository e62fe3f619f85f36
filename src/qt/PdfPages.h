#pragma once

#include "ListPages.h"

#include <string>
#include <string_view>

namespace vitrino {

// A list's printed pages as a PDF document: A4 upright inside margins of 10 mm, at 300 dots to the
// inch, laid out as the printer gets them at 10 points (shrunk until the columns fit), headed by
// `title` (Windows-1252), which also names the document. At least one page, so an empty list gives
// its column titles and totals. Needs no display: a program without an application object (the
// tool) gets one on the offscreen platform while the pages are drawn.
std::string PdfBytes(std::string_view title, const PrintedList& list);

// The same into a file, written as a list's CSV file is (see WriteListFile).
bool WritePdf(const std::string& path, std::string_view title, const PrintedList& list);

} // namespace vitrino
