#include "PaketReader.h"

#include "PaketTabelle.h"
#include "PictureName.h"
#include "text/CaseFold.h"
#include "platform/IniFile.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace vitrino {
namespace {

// Section headers and field counts; do not change, they are the package format.
constexpr std::string_view kKategorieHeader = "[Kategorie]";
constexpr std::string_view kSerienHeader = "[Serien]";
constexpr std::string_view kFigurenHeader = "[Figuren]";
constexpr int kMaxFields = 8;

using Fields = std::array<std::string_view, kMaxFields>;

bool IsTrimmed(char c) {
    return c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view line) {
    while (!line.empty() && IsTrimmed(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsTrimmed(line.back()))
        line.remove_suffix(1);
    return line;
}

// Fields up to each comma; the last field found takes the rest, text behind the comma that ends the
// last wanted field is ignored, fields missing at the end stay empty.
Fields SplitFields(std::string_view line, int count) {
    Fields fields;
    fields.fill(line.substr(0, 0)); // empty, but never a null view
    for (int i = 0; i < count; ++i) {
        const std::size_t comma = line.find(',');
        fields[static_cast<std::size_t>(i)] = line.substr(0, comma);
        if (comma == std::string_view::npos)
            break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

// Picture names that could leave "bilder/" are not taken over.
void SetPictureField(PaketObject& entry, std::string_view name) {
    if (IsPlainFileName(name))
        entry.SetPicture(name);
}

} // namespace

bool PaketReader::Read(std::streambuf& in) {
    std::string line;
    bool more = true;
    while (more) {
        line.clear();
        more = false;
        for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
            if (c == '\n') {
                more = true;
                break;
            }
            if (line.size() < kMaxLineBytes)
                line.push_back(static_cast<char>(c));
        }
        if (!ReadLine(line))
            return false;
    }
    return true;
}

bool PaketReader::ReadLine(std::string_view line) {
    if (const std::size_t comment = line.find("//"); comment != std::string_view::npos)
        line = line.substr(0, comment);
    line = Trim(line);
    if (line.empty() || SwitchSection(line))
        return true;

    PaketObject entry;
    Fields field{};
    switch (m_section) {
    case Section::None:
        return true; // nothing before the first header is an entry
    case Section::Kategorie:
        field = SplitFields(line, 4);
        entry.Nummer = LeadingDecimal(field[0]);
        entry.SetName(field[1]);
        entry.SetText(field[2]);
        SetPictureField(entry, field[3]);
        entry.Typ = 0;
        break;
    case Section::Serien:
        field = SplitFields(line, 7);
        entry.Nummer = LeadingDecimal(field[0]);
        entry.Jahr = LeadingDecimal(field[1]);
        entry.Anzahl = LeadingDecimal(field[2]);
        entry.SetName(field[3]);
        entry.ParentNummer = LeadingDecimal(field[4]);
        SetPictureField(entry, field[5]);
        entry.SetText(field[6]);
        entry.Typ = 1;
        break;
    case Section::Figuren:
        field = SplitFields(line, 8);
        entry.Nummer = LeadingDecimal(field[0]);
        entry.Typ = LeadingDecimal(field[1]);
        entry.SetName(field[2]);
        entry.ParentNummer = LeadingDecimal(field[3]);
        entry.Wert = LeadingDecimal(field[4]);
        SetPictureField(entry, field[5]);
        entry.SetZubehoer(field[6]);
        entry.SetText(field[7]);
        break;
    }
    if (entry.GetName().empty())
        return true;
    return m_table.Append(entry) != 0;
}

bool PaketReader::SwitchSection(std::string_view line) {
    if (EqualsIgnoringCase(line, kKategorieHeader))
        m_section = Section::Kategorie;
    else if (EqualsIgnoringCase(line, kSerienHeader))
        m_section = Section::Serien;
    else if (EqualsIgnoringCase(line, kFigurenHeader))
        m_section = Section::Figuren;
    else
        return false;
    return true;
}

bool LoadPaket(const std::string& path, PaketTabelle& table) {
    table.Clear();
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return false; // opens, but holds no lines
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    if (!PaketReader(table).Read(*in.rdbuf())) {
        table.Clear();
        return false;
    }
    return true;
}

} // namespace vitrino
