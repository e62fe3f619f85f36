/*
 * Parses the option that sends a list to a file, and then writes or prints that list. Take records
 * the format and path, ToFile tells the command which way to go, and Write or the static Print
 * finishes the job. Write expects a successful Take before it.
 */
#include "ListOutput.h"

#include "interchange/ListenAusgabe.h"
#include "qt/PdfPages.h"
#include "res/StringTable.h"

#include <algorithm>

namespace vitrino::tool {

bool ListOutput::Take(Arguments args, std::size_t& next) {
    constexpr std::pair<std::string_view, Kind> kOptions[] = {
        {"--html", Kind::Html}, {"--text", Kind::Text}, {"--csv", Kind::Csv}, {"--pdf", Kind::Pdf}};
    const auto found = std::ranges::find(kOptions, args[next], &std::pair<std::string_view, Kind>::first);
    // A refusal leaves next and the stored choice untouched, so ListCommand can offer the same
    // argument to TakeOption. With "--csv" as the last argument, next + 1 equals args.size() and
    // there is no path to take.
    if (found == std::end(kOptions) || ToFile() || next + 1 >= args.size())
        return false;
    m_kind = found->second;
    m_path = args[++next];
    ++next;
    return true;
}

int ListOutput::Write(const ToolContext& context, std::string_view title, const ListenTabelle& liste,
                      StringId gruppe) const {
    // The CSV and PDF writers say themselves why a file was not written.
    switch (m_kind) {
    case Kind::Csv:
        return WriteCsv(m_path, liste, LoadString(gruppe)) ? kExitOk : kExitFailed;
    case Kind::Pdf: {
        // On paper the title is one line.
        std::string printedTitle(title);
        std::ranges::replace(printedTitle, '\n', ' ');
        return WritePdf(m_path, printedTitle, {liste}) ? kExitOk : kExitFailed;
    }
    // Printed would reach the text writer below with an empty path, so callers test ToFile first.
    case Kind::Html:
    case Kind::Text:
    case Kind::Printed:
        break;
    }
    const bool written = m_kind == Kind::Html ? WriteHtml(m_path, title, liste) : WriteText(m_path, liste);
    return written ? kExitOk : context.Fail(StringId::DateiNichtGeschrieben, m_path);
}

void ListOutput::Print(const ToolContext& context, std::string_view title, const ListenTabelle& liste) {
    context.PrintRow({std::string(title)});
    std::vector<std::string> titles;
    for (const ListenSpalte& spalte : liste.spalten)
        titles.push_back(spalte.titel);
    context.PrintRow(titles);
    for (const ListenZeile& zeile : liste.zeilen)
        context.PrintRow(zeile.zellen);
}

} // namespace vitrino::tool
