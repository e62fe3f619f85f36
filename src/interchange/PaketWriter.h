#pragma once

#include <ostream>

class PaketTabelle;

namespace vitrino {

// Writes a table in package layout: the header comment with the date and time of writing, then the
// categories, the series and the items, each section in table order, lines ending in CR LF.
class PaketWriter {
public:
    explicit PaketWriter(const PaketTabelle& table) : m_table(table) {}

    // False when the stream failed.
    bool Write(std::ostream& out) const;

private:
    const PaketTabelle& m_table;
};

} // namespace vitrino
