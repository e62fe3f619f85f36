#pragma once

#include <ostream>
#include <string>

class PaketTabelle;

namespace vitrino {

// Writes a table in package layout: the header comment with the date and time of writing, then the
// categories, the series and the items, each section in table order, lines ending in CR LF.
class PaketWriter {
public:
    explicit PaketWriter(const PaketTabelle& table) : m_table(table) {}

    // False when the stream failed, or (before anything is written, with a message naming each such
    // entry) when a text of an entry holds a comma, "//" or a line break: the package would read back
    // differently.
    bool Write(std::ostream& out) const;

private:
    bool CheckTexts() const;

    const PaketTabelle& m_table;
};

// Replaces the file at path with the table in package layout; false when it cannot be written.
bool SavePaket(const std::string& path, const PaketTabelle& table);

} // namespace vitrino
