#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

class PaketTabelle;

namespace vitrino {

// Reads the lines of a package into a table. Malformed lines never stop the reading: a line without
// a name is dropped, missing fields are empty or 0, a number field without digits reads as 0.
class PaketReader {
public:
    // Bytes of a line beyond this are skipped; no field of a package line needs a fraction of it.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

    explicit PaketReader(PaketTabelle& table) : m_table(table) {}

    // Appends the entries of every line; false only when the table cannot take an entry.
    bool Read(std::streambuf& in);
    // One line without its line break.
    bool ReadLine(std::string_view line);

private:
    enum class Section { None, Kategorie, Serien, Figuren };

    // Makes a header line the current section; false for any other line.
    bool SwitchSection(std::string_view line);

    PaketTabelle& m_table;
    Section m_section = Section::None;
};

// Empties the table and reads the package file into it; false when the file cannot be opened (or
// memory runs out), whatever its lines held otherwise.
bool LoadPaket(const std::string& path, PaketTabelle& table);

} // namespace vitrino
