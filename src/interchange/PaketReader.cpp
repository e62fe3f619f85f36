#include "PaketReader.h"

#include "PaketEntryText.h"
#include "PaketTabelle.h"
#include "model/PictureName.h"
#include "platform/FileCopy.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "text/CaseFold.h"
#include "text/NumberText.h"
#include "text/TextCodec.h"

#include <array>
#include <cerrno>
#include <new>
#include <sstream>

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

void ShowRefusal(const std::string& text) {
    ShowMessage(text, message_style::kRefusal);
}

// The whole file at path when it is a regular one of at most kMaxFileBytes (a FIFO or a device is
// never opened, so neither can hold the reading up or make it endless). A missing or unreadable file
// is no package, without a message; any other file is refused with one.
bool ReadPaketFile(const std::string& path, std::string& contents) {
    const int error = ReadFileContents(path, contents, PaketReader::kMaxFileBytes).Error();
    if (error == EINVAL)
        ShowRefusal(FormatString(StringId::PaketKeineDatei, Cp1252FromUtf8(path)));
    else if (error == EFBIG)
        ShowRefusal(FormatString(StringId::PaketZuGross, Cp1252FromUtf8(path),
                                 static_cast<int>(PaketReader::kMaxFileBytes >> 20)));
    return error == 0;
}

} // namespace

bool PaketReader::ReadFile(const std::string& path) {
    m_table.Clear();
    m_repeated.clear();
    m_tooMany = false;
    m_entries = 0;
    m_section = Section::None;
    std::string contents;
    if (!ReadPaketFile(path, contents))
        return false;
    std::stringbuf in(std::move(contents), std::ios::in);
    bool read = false;
    try {
        read = Read(in);
    } catch (const std::bad_alloc&) {
        // no memory for a line or a listed repeat: no package, as when the table cannot take an entry
    }
    if (m_tooMany)
        ShowRefusal(FormatString(StringId::PaketZuVieleEintraege, Cp1252FromUtf8(path), kMaxEntries));
    if (!read)
        m_table.Clear();
    return read;
}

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
        entry.Nummer = LeadingIntClamped(field[0]);
        entry.SetName(field[1]);
        entry.SetText(field[2]);
        SetPictureField(entry, field[3]);
        entry.Typ = 0;
        break;
    case Section::Serien:
        field = SplitFields(line, 7);
        entry.Nummer = LeadingIntClamped(field[0]);
        entry.Jahr = LeadingIntClamped(field[1]);
        entry.Anzahl = LeadingIntClamped(field[2]);
        entry.SetName(field[3]);
        entry.ParentNummer = LeadingIntClamped(field[4]);
        SetPictureField(entry, field[5]);
        entry.SetText(field[6]);
        entry.Typ = 1;
        break;
    case Section::Figuren:
        field = SplitFields(line, 8);
        entry.Nummer = LeadingIntClamped(field[0]);
        entry.Typ = LeadingIntClamped(field[1]);
        entry.SetName(field[2]);
        entry.ParentNummer = LeadingIntClamped(field[3]);
        entry.Wert = LeadingIntClamped(field[4]);
        SetPictureField(entry, field[5]);
        entry.SetZubehoer(field[6]);
        entry.SetText(field[7]);
        break;
    }
    if (entry.GetName().empty())
        return true;
    return Take(entry);
}

bool PaketReader::Take(PaketObject& entry) {
    // Repeats count too: listing them costs memory as entries do.
    if (++m_entries > kMaxEntries) {
        m_tooMany = true;
        return false;
    }
    if (m_table.FindByNummer(entry.Nummer, nullptr)) {
        m_repeated.push_back(PaketEntryText(entry));
        return true;
    }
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
    return PaketReader(table).ReadFile(path);
}

} // namespace vitrino
