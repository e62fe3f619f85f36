#include "ListenAusgabe.h"

#include "model/CellMarks.h"
#include "platform/AtomicFile.h"
#include "platform/FileCopy.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/CaseFold.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace vitrino {
namespace {

constexpr std::string_view kGroup = "<group>";
constexpr std::string_view kGreen = "<green>";
constexpr std::string_view kRed = "<red>";

constexpr std::string_view kFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#000000>";
constexpr std::string_view kGreenFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#20c080>";
constexpr std::string_view kRedFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#df0000>";

std::string_view Cut(std::string_view text) {
    return text.substr(0, kMaxListenZelle);
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!StartsWithIgnoringCase(text, prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Lines written in text mode: every line feed becomes CR LF on disk. The pieces are gathered as they
// come and their line feeds turned in place, in one pass over many pieces rather than a search in
// each: at the end when the bytes are held as a whole, or a block at a time when they go on to a file
// as they are made, so that the disk writes one block while the next is made.
class TextModeLines {
public:
    explicit TextModeLines(std::size_t expectedSize) { m_bytes.reserve(expectedSize); }
    explicit TextModeLines(FileReplacement& file) : m_file(&file), m_handOnAt(kBlock) {
        m_bytes.reserve(kBlock + kBlock / 2);
    }

    TextModeLines& operator<<(std::string_view text) {
        m_bytes.append(text);
        if (m_bytes.size() >= m_handOnAt) [[unlikely]]
            HandOn();
        return *this;
    }
    // The bytes held as a whole.
    std::string TakeBytes() {
        TurnLineFeeds();
        return std::move(m_bytes);
    }
    // Hands the rest on to the file; the first failure of any block.
    OsResult Finish() {
        HandOn();
        return m_result;
    }

private:
    static constexpr std::size_t kBlock = FileReplacement::kWritebackPiece;

    [[gnu::noinline]] void HandOn() {
        TurnLineFeeds();
        if (m_result.Ok())
            m_result = m_file->Append(m_bytes);
        m_bytes.clear();
    }
    void TurnLineFeeds() {
        std::size_t end = m_bytes.size();
        const auto lineFeeds = static_cast<std::size_t>(std::count(m_bytes.begin(), m_bytes.end(), '\n'));
        m_bytes.resize(end + lineFeeds);
        // From the back, each line's bytes move up by the line feeds before them.
        char* bytes = m_bytes.data();
        std::size_t target = m_bytes.size();
        while (end > 0) {
            const void* lineFeed = memrchr(bytes, '\n', end);
            const std::size_t start = lineFeed ? static_cast<const char*>(lineFeed) - bytes + 1 : 0;
            target -= end - start;
            std::memmove(bytes + target, bytes + start, end - start);
            if (!lineFeed)
                break;
            target -= 2;
            bytes[target] = '\r';
            bytes[target + 1] = '\n';
            end = start - 1;
        }
    }

    std::string m_bytes;
    FileReplacement* m_file = nullptr;
    std::size_t m_handOnAt = SIZE_MAX; // held as a whole: never
    OsResult m_result;
};

// A text that goes into the page as text: "&", "<", ">" and '"' as entities.
struct Escaped {
    std::string_view text;
};

std::string_view EntityOf(char c) {
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

TextModeLines& operator<<(TextModeLines& out, Escaped escaped) {
    const std::string_view text = escaped.text;
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::string_view entity = EntityOf(text[i]); !entity.empty()) {
            out << text.substr(plain, i - plain) << entity;
            plain = i + 1;
        }
    }
    return out << text.substr(plain);
}

std::string_view AlignWord(SpaltenAusrichtung ausrichtung) {
    switch (ausrichtung) {
    case SpaltenAusrichtung::Rechts:
        return "right";
    case SpaltenAusrichtung::Mitte:
        return "center";
    case SpaltenAusrichtung::Links:
        break;
    }
    return "left";
}

std::string_view CellOf(const ListenZeile& zeile, std::size_t column) {
    return column < zeile.zellen.size() ? Cut(zeile.zellen[column]) : std::string_view();
}

void WriteDataRow(TextModeLines& out, const ListenTabelle& liste, const ListenZeile& zeile) {
    out << "<tr bgcolor=#f0f0f0>\n";
    for (std::size_t column = 0; column < liste.spalten.size(); ++column) {
        std::string_view text = CellOf(zeile, column);
        std::string_view font = kFont;
        if (TakePrefix(text, kGreen))
            font = kGreenFont;
        else if (TakePrefix(text, kRed))
            font = kRedFont;
        out << "<td align=" << AlignWord(liste.spalten[column].ausrichtung) << ">&nbsp;" << font
            << Escaped{text} << "</font>&nbsp;</td>\n";
    }
    out << "</tr>\n";
}

std::string WithoutSemicolons(std::string_view text) {
    std::string written(text);
    std::replace(written.begin(), written.end(), ';', ',');
    return written;
}

std::string TextCell(std::string_view cell) {
    const std::string text = WithoutSemicolons(cell);
    std::string_view rest = text;
    TakePrefix(rest, kGroup) || TakePrefix(rest, kGreen) || TakePrefix(rest, kRed);
    return std::string(rest);
}

void WriteTextLine(TextModeLines& out, const std::vector<std::string>& cells) {
    const char* separator = "";
    for (const std::string& cell : cells) {
        out << separator << cell;
        separator = ";";
    }
    out << "\n";
}

// What a page or file of the list takes at least, so its bytes are put together in one buffer: the
// texts and, per cell, the room for its markup.
std::size_t ExpectedSize(const ListenTabelle& liste, std::size_t perCell) {
    std::size_t size = 1024;
    for (const ListenZeile& zeile : liste.zeilen) {
        size += 32 + liste.spalten.size() * perCell;
        for (const std::string& zelle : zeile.zellen)
            size += zelle.size();
    }
    return size;
}

void WriteHtmlPage(TextModeLines& out, std::string_view title, const ListenTabelle& liste) {
    const std::string columns = std::to_string(liste.spalten.size());
    out << "<html>\n<head>\n<title>\n" << Escaped{title} << "\n</title>\n</head>\n<body>\n<p align=center>\n";
    out << kFont << "<b>" << Escaped{title} << "</b></font></p>\n";
    out << "<p align=center><table border=0 cellpadding=2 cellspacing=1>\n<tr bgcolor=#e0e0e0>\n";
    for (const ListenSpalte& spalte : liste.spalten)
        out << "<td align=center>" << kFont << Escaped{Cut(spalte.titel)} << "</font></td>\n";
    out << "</tr>\n";
    for (const ListenZeile& zeile : liste.zeilen) {
        std::string_view first = CellOf(zeile, 0);
        if (TakePrefix(first, kGroup))
            out << "<tr bgcolor=#90c0f0><td colspan=" << columns << ">&nbsp;<b>" << kFont << Escaped{first}
                << "</font></b></td></tr>\n";
        else if (first.empty())
            out << "<tr><td colspan=" << columns << ">&nbsp;</td></tr>\n";
        else
            WriteDataRow(out, liste, zeile);
    }
    out << "</table></p>\n</body>\n</html>\n";
}

constexpr std::size_t kHtmlPerCell = kFont.size() + 48;

void WriteTextLines(TextModeLines& out, const ListenTabelle& liste) {
    std::vector<std::string> cells;
    for (const ListenSpalte& spalte : liste.spalten)
        cells.push_back(WithoutSemicolons(Cut(spalte.titel)));
    WriteTextLine(out, cells);
    for (const ListenZeile& zeile : liste.zeilen) {
        for (std::size_t column = 0; column < cells.size(); ++column)
            cells[column] = TextCell(CellOf(zeile, column));
        WriteTextLine(out, cells);
    }
}

// A text that goes into a CSV field: in quotes when it holds a separator, a quote or a line break.
// A spreadsheet takes a field starting with "=", "+", "-" or "@" for a formula and runs it; names
// come from packages too, so such a field is kept text by an apostrophe in front.
void AppendCsvField(std::string& line, std::string_view cp1252) {
    std::string text = Utf8FromCp1252(cp1252);
    if (text.size() > 1 && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(";,\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

std::string CsvBytes(const ListenTabelle& liste, std::string_view gruppe) {
    std::string bytes = "\xEF\xBB\xBF";
    bytes.reserve(ExpectedSize(liste, 2));
    const auto endLine = [&bytes] { bytes += "\r\n"; };
    AppendCsvField(bytes, gruppe);
    for (const ListenSpalte& spalte : liste.spalten) {
        bytes += ';';
        AppendCsvField(bytes, spalte.titel);
    }
    endLine();
    std::string heading;
    for (const ListenZeile& zeile : liste.zeilen) {
        const std::string_view first = CellOf(zeile, 0);
        if (first.empty())
            continue;
        if (MarkedCell group = ParseCellMark(zeile.zellen[0], true); group.mark == CellMark::Group) {
            heading = std::move(group.text);
            continue;
        }
        AppendCsvField(bytes, heading);
        for (std::size_t column = 0; column < liste.spalten.size(); ++column) {
            bytes += ';';
            if (column < zeile.zellen.size())
                AppendCsvField(bytes, ParseCellMark(zeile.zellen[column], column == 0).text);
        }
        endLine();
    }
    return bytes;
}

enum class ListFileWrite { Written, Refused, Failed };

// A list file replaces a regular file or makes a new one. A device, a pipe or a folder in its place
// is refused with a message before it is opened: writing there would hang or replace the node.
ListFileWrite ReplaceListFile(const std::string& path,
                              const std::function<OsResult(FileReplacement&)>& write) {
    if (!IsRegularOrMissing(path)) {
        ShowMessage(StringId::AusgabeKeineDatei, Cp1252FromUtf8(path));
        return ListFileWrite::Refused;
    }
    FileReplacement file;
    OsResult result = file.Begin(path, {.onlyIfWritable = true});
    if (result.Ok())
        result = write(file);
    if (result.Ok())
        result = file.Commit();
    return result.Ok() ? ListFileWrite::Written : ListFileWrite::Failed;
}

// The same for lines written into the file as they are made.
ListFileWrite ReplaceListFileAsMade(const std::string& path,
                                    const std::function<void(TextModeLines&)>& make) {
    return ReplaceListFile(path, [&make](FileReplacement& file) {
        TextModeLines out(file);
        make(out);
        return out.Finish();
    });
}

} // namespace

void WriteHtml(std::ostream& out, std::string_view title, const ListenTabelle& liste) {
    TextModeLines page(ExpectedSize(liste, kHtmlPerCell));
    WriteHtmlPage(page, title, liste);
    out << page.TakeBytes();
}

void WriteText(std::ostream& out, const ListenTabelle& liste) {
    TextModeLines lines(ExpectedSize(liste, 1));
    WriteTextLines(lines, liste);
    out << lines.TakeBytes();
}

void WriteCsv(std::ostream& out, const ListenTabelle& liste, std::string_view gruppe) {
    out << CsvBytes(liste, gruppe);
}

bool WriteHtml(const std::string& path, std::string_view title, const ListenTabelle& liste) {
    return ReplaceListFileAsMade(path, [&](TextModeLines& page) { WriteHtmlPage(page, title, liste); }) ==
           ListFileWrite::Written;
}

bool WriteText(const std::string& path, const ListenTabelle& liste) {
    return ReplaceListFileAsMade(path, [&](TextModeLines& lines) { WriteTextLines(lines, liste); }) ==
           ListFileWrite::Written;
}

bool WriteCsv(const std::string& path, const ListenTabelle& liste, std::string_view gruppe) {
    return WriteListFile(path, CsvBytes(liste, gruppe));
}

bool WriteListFile(const std::string& path, std::string_view bytes) {
    const ListFileWrite written =
        ReplaceListFile(path, [bytes](FileReplacement& file) { return file.Append(bytes); });
    if (written == ListFileWrite::Failed)
        ShowMessage(StringId::DateiNichtGeschrieben, Cp1252FromUtf8(path));
    return written == ListFileWrite::Written;
}

} // namespace vitrino
