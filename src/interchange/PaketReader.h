#pragma once

#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

class PaketObject;
class PaketTabelle;

namespace vitrino {

// Reads the lines of a package into a table. Malformed lines never stop the reading: a line without
// a name is dropped, missing fields are empty or 0, a number field without digits reads as 0. The
// first entry of a catalogue id stands; a later one with the same id (of whatever kind: the merge links
// objects by id alone) is left out and listed.
class PaketReader {
public:
    // Bytes of a line beyond this are skipped; no field of a package line needs a fraction of it.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    // Far beyond any real catalogue (a few MB, some ten thousand entries); each entry costs a table
    // slot of a few hundred bytes, so memory stays near the package's size.
    static constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;
    static constexpr int kMaxEntries = 200'000;

    explicit PaketReader(PaketTabelle& table) : m_table(table) {}

    // Empties the table and reads the package file at path. False (the table empty) when there is no
    // such file or it cannot be read, when it is refused with a message (no regular file, more than
    // kMaxFileBytes or kMaxEntries), or when memory runs out.
    bool ReadFile(const std::string& path);
    // Appends the entries of every line; false when the table cannot take an entry or the lines hold
    // more than kMaxEntries, repeats included.
    bool Read(std::streambuf& in);
    // One line without its line break.
    bool ReadLine(std::string_view line);

    // Every entry left out because its id came before, as messages name it (Windows-1252).
    const std::vector<std::string>& RepeatedEntries() const { return m_repeated; }

private:
    enum class Section { None, Kategorie, Serien, Figuren };

    // Makes a header line the current section; false for any other line.
    bool SwitchSection(std::string_view line);
    // Appends a named entry unless its id came before; false when the table cannot take it or the
    // lines hold more than kMaxEntries.
    bool Take(PaketObject& entry);

    PaketTabelle& m_table;
    Section m_section = Section::None;
    int m_entries = 0; // named lines so far, repeats included
    bool m_tooMany = false;
    std::vector<std::string> m_repeated;
};

// Empties the table and reads the package file into it, as ReadFile does, for callers that need no
// list of repeated ids.
bool LoadPaket(const std::string& path, PaketTabelle& table);

} // namespace vitrino
