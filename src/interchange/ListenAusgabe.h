#pragma once

#include "model/ListenTabelle.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace vitrino {

// The list control hands its texts out through 80-byte buffers, so no title or cell of a list file
// is longer.
inline constexpr std::size_t kMaxListenZelle = 79;

// The two files a grouped list is written to, byte for byte as the lists have always been written:
// Windows-1252, every line ending in CR LF (also the line break inside a title), column titles and
// cells cut to 79 characters. The cell prefixes "<group>", "<green>" and "<red>" (any case) become
// a blue band, green or red text in the page and are dropped in the text file. Only the columns and
// rows of the list are written, not its totals.

// The HTML page: the title as page title and bold heading, a table with a grey header row, a band
// per group, grey rows and empty separator rows. Every text in the page has "&", "<", ">" and '"'
// written as entities, so that names from the collector or a package never become markup.
void WriteHtml(std::ostream& out, std::string_view title, const ListenTabelle& liste);
// The text file: the column titles, then each row, cells joined by ";" (a ";" inside a text becomes ",").
void WriteText(std::ostream& out, const ListenTabelle& liste);

// The CSV file for spreadsheets: UTF-8 with a byte order mark, lines ending in CR LF, fields
// separated by ";" as German spreadsheets expect, and a field that holds ";", ",", '"' or a line
// break in double quotes (a quote inside doubled). A header row of `gruppe` (Windows-1252, what the
// groups are) and the column titles, then one row per data row with its group's heading in the
// first field: group and separator rows are no rows of their own. Prefixes are dropped, texts are
// written whole; one that a spreadsheet would run as a formula starts with an apostrophe.
void WriteCsv(std::ostream& out, const ListenTabelle& liste, std::string_view gruppe);

// The same into a file, replaced as a whole (a link is followed to its file); false (the file as it
// was) when it cannot be written. A device, a pipe or a folder in its place is refused at once, with
// a message. The design's HTML page and text file show nothing else when they fail; a CSV file
// shows why.
bool WriteHtml(const std::string& path, std::string_view title, const ListenTabelle& liste);
bool WriteText(const std::string& path, const ListenTabelle& liste);
bool WriteCsv(const std::string& path, const ListenTabelle& liste, std::string_view gruppe);

// Any list file's bytes written as the CSV file's: refused in place of a device, pipe or folder,
// and a failed write shown.
bool WriteListFile(const std::string& path, std::string_view bytes);

} // namespace vitrino
