/*
 * Reads a partner's list of figures, from a text file or an HTML page, and works out which are
 * held as doubles and which are missing. LiesPartnerListe loads the file and shows failures as
 * messages; ParsePartnerListe works on bytes alone and returns the reason instead. The bytes first
 * become Windows-1252, then TextRows or HtmlRows cuts them into the same raw rows, and
 * ListFromRows checks the column titles and sorts the rows into series and figures. TakeAs comes
 * last, because recognising the kind of list may need all the rows.
 */
#include "PartnerListe.h"

#include "platform/FileCopy.h"
#include "res/MessageStyles.h"
#include "res/StringFormat.h"
#include "store/DiskError.h"
#include "text/CaseFold.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace vitrino {
namespace {

using Grund = PartnerLesefehler::Grund;

// The columns of every list of the lists view, in their order.
constexpr int kColumns = 5;
// Columns 1 and 2 must carry the right titles, but in the rows below, their cells matter only for
// telling whether a row is empty behind its name.
constexpr int kNameColumn = 0;
constexpr int kDoublesColumn = 3;
constexpr int kMissingColumn = 4;

// A row as the file holds it, before it is known what it is.
struct RawRow {
    // Counted from 1, and reported when the row turns out to be damaged.
    int line = 0;
    std::vector<std::string> cells;
};

struct RawList {
    std::string title;        // the page's title; a text file has none
    std::vector<RawRow> rows; // the column titles first
};

// Byte A0 is the no-break space of Windows-1252. In UTF-8 the same byte can be the second half of
// a letter (C3 A0), so trim only converted text.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Strict UTF-8: no overlong forms, surrogates or code points beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        // Length 0 marks a byte that cannot start a character: 80 to BF continue one, C0 and C1
        // would be overlong, F5 and above lie out of range.
        int length = lead < 0x80                    ? 1
                     : lead >= 0xC2 && lead <= 0xDF ? 2
                     : lead >= 0xE0 && lead <= 0xEF ? 3
                     : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                    : 0;
        if (length == 0 || pos + static_cast<std::size_t>(length) > text.size())
            return false;
        for (int i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
                return false;
        // The lead byte alone cannot rule these out: E0 80 AF would be an overlong "/", ED A0 80
        // the surrogate U+D800, and F4 90 80 80 lies just beyond the last code point.
        if (length > 2) {
            const auto second = static_cast<unsigned char>(text[pos + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
                (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        pos += static_cast<std::size_t>(length);
    }
    return true;
}

// UTF-16 keeps a zero byte beside every Latin letter; the lists are text without any.
bool LooksLikeUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    const std::string_view sample = bytes.substr(0, 512);
    for (std::size_t parity = 0; parity < 2; ++parity) {
        // Tests the even offsets, then the odd ones: "Nr" in little-endian UTF-16 is 4E 00 72 00,
        // with zeros at all odd offsets. The size condition keeps a shorter sample from passing
        // with no byte tested.
        bool allZero = sample.size() >= 2;
        for (std::size_t at = parity; at < sample.size() && allZero; at += 2)
            allZero = sample[at] == '\0';
        if (allZero)
            return true;
    }
    return false;
}

bool HasControlBytes(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        // Where char is signed, an umlaut is negative and would count as a control byte without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\r' && c != '\n';
    });
}

// The list's text in Windows-1252, or the reason it cannot be read as text.
std::optional<std::string> Cp1252Text(std::string_view bytes, Grund& grund) {
    // This test must come before the one for control bytes, which would stop at the zero bytes of
    // UTF-16 and report KeineListe instead of the encoding.
    if (LooksLikeUtf16(bytes)) {
        grund = Grund::Kodierung;
        return std::nullopt;
    }
    if (HasControlBytes(bytes)) {
        grund = Grund::KeineListe;
        return std::nullopt;
    }
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Mark))
        return Cp1252FromUtf8(bytes.substr(kUtf8Mark.size()));
    // A Windows-1252 umlaut followed by plain letters is never valid UTF-8, so a list whose bytes
    // beyond ASCII all form UTF-8 was saved as UTF-8.
    const bool beyondAscii = std::ranges::any_of(bytes, [](char c) { return (c & 0x80) != 0; });
    // Plain ASCII is the same in both encodings, so it needs no conversion and is returned as it
    // is.
    if (beyondAscii && IsUtf8(bytes))
        return Cp1252FromUtf8(bytes);
    return std::string(bytes);
}

// Tags are searched for in a copy with the ASCII capitals made small: same offsets as the page.
std::string AsciiLowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}

// The text of a piece of the page: tags left out, entities written out.
std::string PageText(std::string_view html) {
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        if (html[at] == '<') {
            const std::size_t end = html.find('>', at);
            // A tag without its ">" swallows the rest of the piece.
            at = end == std::string_view::npos ? html.size() : end + 1;
            continue;
        }
        if (html[at] == '&') {
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&nbsp;", ' '}};
            const auto entity = std::ranges::find_if(kEntities, [&](const auto& known) {
                return StartsWithIgnoringCase(html.substr(at), known.first);
            });
            // Stepping over the whole entity decodes it just once: "&amp;lt;" becomes "&lt;", not
            // "<". An unknown entity is copied as it stands.
            if (entity != std::end(kEntities)) {
                text += entity->second;
                at += entity->first.size();
                continue;
            }
        }
        text += html[at++];
    }
    // Only the ends are trimmed. Line breaks inside the text stay, and RecognisedArt relies on the
    // one in the title.
    return Trimmed(text);
}

// The page's title and its table rows, each cell's text as the text file would hold it.
std::optional<RawList> HtmlRows(std::string_view html, PartnerLesefehler& fehler) {
    const std::string lowered = AsciiLowered(html);
    RawList list;
    if (const std::size_t title = lowered.find("<title>"); title != std::string::npos) {
        const std::size_t end = lowered.find("</title>", title);
        if (end != std::string::npos)
            list.title = PageText(html.substr(title + 7, end - title - 7));
    }
    int line = 1;
    std::size_t counted = 0;
    for (std::size_t row = lowered.find("<tr"); row != std::string::npos;
         row = lowered.find("<tr", row + 3)) {
        // Adds only the line breaks since the previous row, so the page is not counted from its
        // start for each row.
        line += static_cast<int>(std::count(html.begin() + static_cast<std::ptrdiff_t>(counted),
                                            html.begin() + static_cast<std::ptrdiff_t>(row), '\n'));
        counted = row;
        const std::size_t rowEnd = lowered.find("</tr>", row);
        if (rowEnd == std::string::npos) {
            fehler = {Grund::Zeile, line};
            return std::nullopt;
        }
        RawRow raw{line, {}};
        for (std::size_t cell = lowered.find("<td", row); cell < rowEnd;
             cell = lowered.find("<td", cell + 3)) {
            const std::size_t open = lowered.find('>', cell);
            const std::size_t close = lowered.find("</td>", cell);
            // A missing ">" or "</td>" gives npos, which is greater than rowEnd, so this also
            // catches a cell that is not closed at all.
            if (open > rowEnd || close > rowEnd) {
                fehler = {Grund::Zeile, line};
                return std::nullopt;
            }
            raw.cells.push_back(PageText(html.substr(open + 1, close - open - 1)));
        }
        list.rows.push_back(std::move(raw));
    }
    return list;
}

// The lines of the text file, each split at its ";"; empty lines are left out.
RawList TextRows(std::string_view text) {
    RawList list;
    int line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t lineEnd = text.find('\n');
        std::string_view current = text.substr(0, lineEnd);
        text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
        if (current.ends_with('\r'))
            current.remove_suffix(1);
        if (Trimmed(current).empty())
            continue;
        RawRow raw{line, {}};
        for (std::size_t separator; (separator = current.find(';')) != std::string_view::npos;) {
            raw.cells.push_back(Trimmed(current.substr(0, separator)));
            current.remove_prefix(separator + 1);
        }
        // What follows the last ";" is a cell even when it is empty: "Fuchs;;;;" gives the five
        // cells a row needs.
        raw.cells.push_back(Trimmed(current));
        list.rows.push_back(std::move(raw));
    }
    return list;
}

bool IsPage(std::string_view text) {
    // A page is told by its beginning alone; blank space before the first tag does not matter.
    const std::string start = AsciiLowered(Trimmed(text.substr(0, 256)));
    return start.starts_with("<html") || start.starts_with("<!doctype html");
}

bool HasListColumns(const RawRow& header) {
    if (header.cells.size() != kColumns)
        return false;
    // The id is computed from the column number, so the five column titles must keep consecutive
    // string ids in column order.
    for (int column = 0; column < kColumns; ++column)
        if (!EqualsIgnoringCase(header.cells[column], LoadString(StringId::ListenSpalteFigurName + column)))
            return false;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "<year> Nr.<number> <name>", the name possibly empty.
bool IsGroupHeading(std::string_view text) {
    // Takes the digits off the front of text, which it shares by reference, and tells whether
    // there were any. For "1994 Nr.12 Wald" the first call leaves " Nr.12 Wald" and the second,
    // after " Nr." is removed, leaves " Wald".
    const auto digits = [&text] {
        const std::size_t count =
            static_cast<std::size_t>(std::ranges::find_if_not(text, IsDigit) - text.begin());
        text.remove_prefix(count);
        return count > 0;
    };
    if (!digits() || !text.starts_with(" Nr."))
        return false;
    text.remove_prefix(4);
    if (text.starts_with('-'))
        text.remove_prefix(1);
    // The number must be followed by a space or the end, so "1994 Nr.12b" is no heading.
    return digits() && (text.empty() || text.front() == ' ');
}

// What the list holds, recognised from its title or else from its rows.
PartnerArt RecognisedArt(const std::string& title, const std::vector<PartnerSerie>& serien) {
    // The kind of list stands behind the first line break of the title. A text file has no title
    // and is judged by its rows.
    const std::size_t lineBreak = title.find('\n');
    if (lineBreak != std::string::npos) {
        const std::string kind = Trimmed(std::string_view(title).substr(lineBreak + 1));
        if (StartsWithIgnoringCase(kind, LoadString(StringId::ListeMeineDoppelten)))
            return PartnerArt::Doppelte;
        if (StartsWithIgnoringCase(kind, LoadString(StringId::ListeFehlende)))
            return PartnerArt::Fehlende;
        if (StartsWithIgnoringCase(kind, LoadString(StringId::ListeMeineFiguren)) ||
            StartsWithIgnoringCase(kind, LoadString(StringId::ListeAlleFiguren)))
            return PartnerArt::Automatisch;
    }
    bool any = false, allDoubles = true, allMissing = true, anyMissing = false;
    for (const PartnerSerie& serie : serien)
        for (const PartnerFigur& figur : serie.figuren) {
            any = true;
            allDoubles = allDoubles && figur.hatDoppelte;
            allMissing = allMissing && figur.fehlt;
            anyMissing = anyMissing || figur.fehlt;
        }
    // The any flag guards a list without figures, for which allDoubles and allMissing are still
    // true. A single row marked as missing keeps a list from being taken for one of doubles.
    if (any && allDoubles && !anyMissing)
        return PartnerArt::Doppelte;
    if (any && allMissing)
        return PartnerArt::Fehlende;
    return PartnerArt::Automatisch; // both per row
}

// Every row of a list of one kind tells that kind; a list of both kinds keeps its rows' facts.
void TakeAs(PartnerArt art, PartnerListe& liste) {
    // A list of one kind clears the flag of the other kind; Automatisch sets both.
    liste.doppelte = art != PartnerArt::Fehlende;
    liste.fehlende = art != PartnerArt::Doppelte;
    if (art == PartnerArt::Automatisch)
        return;
    for (PartnerSerie& serie : liste.serien)
        for (PartnerFigur& figur : serie.figuren) {
            // The marks read from the row are overwritten: in a list of missing figures, even a
            // row without an "X" counts as missing.
            figur.hatDoppelte = art == PartnerArt::Doppelte;
            figur.fehlt = art == PartnerArt::Fehlende;
        }
}

PartnerLeseergebnis Failed(Grund grund, int zeile = 0) {
    return {std::nullopt, {grund, zeile}};
}

PartnerLeseergebnis ListFromRows(RawList raw, PartnerArt art) {
    if (raw.rows.empty() || !HasListColumns(raw.rows.front()))
        return Failed(Grund::KeineListe);
    PartnerListe liste;
    for (auto row = raw.rows.begin() + 1; row != raw.rows.end(); ++row) {
        std::vector<std::string>& cells = row->cells;
        // A page row may have no cells at all, and then there is no first cell to step over.
        const bool restEmpty = std::all_of(cells.begin() + (cells.empty() ? 0 : 1), cells.end(),
                                           [](const std::string& cell) { return cell.empty(); });
        if (restEmpty && (cells.empty() || cells.front().empty()))
            continue; // the separator between two groups
        // Headings are recognised before the column count is checked, because a heading may
        // consist of a single cell.
        if (restEmpty && IsGroupHeading(cells.front())) {
            liste.serien.push_back({std::move(cells.front()), {}});
            continue;
        }
        // A figure belongs to the series heading above it, so a figure row before the first
        // heading fails the whole list, as does a wrong number of cells.
        if (cells.size() != kColumns || liste.serien.empty() || cells[kNameColumn].empty())
            return Failed(Grund::Zeile, row->line);
        // The name is moved out of the row, but the doubles cell is copied, because the next value
        // still tests whether it is empty.
        liste.serien.back().figuren.push_back({std::move(cells[kNameColumn]), cells[kDoublesColumn],
                                               !cells[kDoublesColumn].empty(),
                                               EqualsIgnoringCase(cells[kMissingColumn], "X")});
    }
    // A kind chosen by the caller wins over what the title and the rows say.
    TakeAs(art == PartnerArt::Automatisch ? RecognisedArt(raw.title, liste.serien) : art, liste);
    return {std::move(liste), {}};
}

std::string FileNameOf(const std::string& path) {
    return Cp1252FromUtf8(std::filesystem::path(path).filename().string());
}

} // namespace

int PartnerListe::Figuren() const {
    int count = 0;
    for (const PartnerSerie& serie : serien)
        count += static_cast<int>(serie.figuren.size());
    return count;
}

std::string PartnerListe::Art() const {
    if (doppelte && fehlende)
        return LoadString(StringId::TauschArtBeide);
    return LoadString(doppelte ? StringId::TauschArtDoppelte : StringId::TauschArtFehlende);
}

PartnerLeseergebnis ParsePartnerListe(std::string_view bytes, PartnerArt art) {
    Grund grund = Grund::KeineListe;
    const std::optional<std::string> text = Cp1252Text(bytes, grund);
    if (!text)
        return Failed(grund);
    // Whatever does not start like a page is tried as a text file, and ListFromRows refuses it if
    // the column titles are not there.
    if (!IsPage(*text))
        return ListFromRows(TextRows(*text), art);
    PartnerLesefehler fehler;
    std::optional<RawList> rows = HtmlRows(*text, fehler);
    if (!rows)
        return {std::nullopt, fehler};
    return ListFromRows(std::move(*rows), art);
}

std::optional<PartnerListe> LiesPartnerListe(const std::string& path, PartnerArt art) {
    const std::string shown = Cp1252FromUtf8(path);
    std::string bytes;
    if (const int error = ReadFileContents(path, bytes, kMaxPartnerListeBytes).Error(); error != 0) {
        // These two refusals have messages of their own; for other errors the message names the
        // cause. The size limit is shown in units of 1048576 bytes, so a limit of 5242880 would
        // read as 5.
        if (error == EINVAL)
            ShowMessage(StringId::PartnerKeineDatei, shown);
        else if (error == EFBIG)
            ShowMessage(StringId::PartnerZuGross, shown, static_cast<int>(kMaxPartnerListeBytes >> 20));
        else
            ShowMessage(StringId::PartnerNichtLesbar, shown,
                        DiskErrorCauseText(static_cast<int>(CauseFromErrno(error))));
        return std::nullopt;
    }
    PartnerLeseergebnis gelesen = ParsePartnerListe(bytes, art);
    if (!gelesen.liste) {
        switch (gelesen.fehler.grund) {
        case Grund::Kodierung:
            ShowMessage(StringId::PartnerKodierung, shown);
            break;
        case Grund::Zeile:
            ShowMessage(StringId::PartnerZeileBeschaedigt, shown, gelesen.fehler.zeile);
            break;
        case Grund::KeineListe:
            ShowMessage(StringId::PartnerKeineListe, shown);
            break;
        }
        return std::nullopt;
    }
    // Set here because the parser is given bytes and knows no path.
    gelesen.liste->datei = FileNameOf(path);
    // A member is not moved implicitly by a return, so without std::move the whole list would be
    // copied.
    return std::move(gelesen.liste);
}

} // namespace vitrino
