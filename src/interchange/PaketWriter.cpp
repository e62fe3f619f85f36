/*
 * Writes a table out as package text that PaketReader can read again. Write first lets CheckTexts
 * refuse texts the format cannot carry, then walks the table once per section and sends each
 * matching entry through that section's line function. SavePaket collects the whole text in memory
 * and replaces the file only after Write has succeeded, so a refused table leaves an existing file
 * as it was.
 */
#include "PaketWriter.h"

#include "PaketEntryText.h"
#include "PaketTabelle.h"
#include "platform/AtomicFile.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "res/StringTable.h"
#include "store/CDatum.h"
#include "store/CUhrzeit.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace vitrino {
namespace {

// The package format ends every line in CR LF, as text files do where it was born.
constexpr std::string_view kLineEnd = "\r\n";

// The format knows no quoting: a comma splits a field, "//" starts a comment, a line break ends the line.
bool ReadsBackAsWritten(std::string_view text) {
    // A name such as "Fuchs, rot" would come back as two fields and shift the fields behind it by
    // one.
    return text.find_first_of(",\r\n") == std::string_view::npos && text.find("//") == std::string_view::npos;
}

bool ReadsBackAsWritten(const PaketObject& e) {
    return ReadsBackAsWritten(e.GetName()) && ReadsBackAsWritten(e.GetText()) &&
           ReadsBackAsWritten(e.GetPicture()) && ReadsBackAsWritten(e.GetZubehoer());
}

std::string Number(std::int32_t value, const char* format = "%d") {
    // Sixteen bytes are enough for both formats: the longest value, -2147483648, takes 11
    // characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Pads the id to three digits, so 7 becomes 007, while 1234 stays whole.
std::string Nummer(std::int32_t value) {
    return Number(value, "%03d");
}

std::string HeaderComment() {
    CDatum today;
    today.SetToday();
    CUhrzeit now;
    now.SetNow();
    return "// vitrino3.Paket - created: " + today.GetText() + " " + now.GetText();
}

std::string KategorieLine(const PaketObject& e) {
    return Nummer(e.Nummer) + "," + e.GetName() + "," + e.GetText() + "," + e.GetPicture();
}

std::string SerieLine(const PaketObject& e) {
    return Nummer(e.Nummer) + "," + Number(e.Jahr) + "," + Number(e.Anzahl) + "," + e.GetName() + "," +
           Number(e.ParentNummer) + "," + e.GetPicture() + "," + e.GetText();
}

// The field order must match the Figuren case of PaketReader::ReadLine. Typ is written here
// because this section holds several kinds; the other two sections imply theirs.
std::string FigurLine(const PaketObject& e) {
    return Nummer(e.Nummer) + "," + Number(e.Typ) + "," + e.GetName() + "," + Number(e.ParentNummer) + "," +
           Number(e.Wert) + "," + e.GetPicture() + "," + e.GetZubehoer() + "," + e.GetText();
}

} // namespace

bool PaketWriter::CheckTexts() const {
    std::string refused;
    PaketObject entry;
    // Entries with a negative Typ fit no section and are not written, so their texts need no
    // check.
    for (int slot = 0; slot < m_table.GetCount(); ++slot)
        if (m_table.ReadAt(entry, slot) && entry.Typ >= 0 && !ReadsBackAsWritten(entry))
            refused += "\n" + PaketEntryText(entry);
    if (refused.empty())
        return true;
    ShowMessage(LoadString(StringId::PaketTexteNichtSchreibbar) + refused, message_style::kRefusal);
    return false;
}

bool PaketWriter::Write(std::ostream& out) const {
    if (!CheckTexts())
        return false;
    struct Section {
        const char* header;
        bool (*holds)(std::int32_t typ);
        std::string (*line)(const PaketObject&);
    };
    static constexpr Section kSections[] = {
        {"[Kategorie]", [](std::int32_t typ) { return typ == 0; }, KategorieLine},
        {"[Serien]", [](std::int32_t typ) { return typ == 1; }, SerieLine},
        {"[Figuren]", [](std::int32_t typ) { return typ >= 2; }, FigurLine},
    };
    out << HeaderComment() << kLineEnd;
    PaketObject entry;
    for (const Section& section : kSections) {
        out << kLineEnd << section.header << kLineEnd;
        for (int slot = 0; slot < m_table.GetCount(); ++slot)
            if (m_table.ReadAt(entry, slot) && section.holds(entry.Typ))
                out << section.line(entry) << kLineEnd;
    }
    // Flushing first lets a late write error show in the stream state returned below.
    out.flush();
    return static_cast<bool>(out);
}

bool SavePaket(const std::string& path, const PaketTabelle& table) {
    std::ostringstream text;
    if (!PaketWriter(table).Write(text))
        return false;
    return ReplaceFileContents(path, text.view()).Ok();
}

} // namespace vitrino
