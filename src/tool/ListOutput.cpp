#include "ListOutput.h"

#include "interchange/ListenAusgabe.h"

namespace vitrino::tool {

bool ListOutput::Take(Arguments args, std::size_t& next) {
    const std::string& option = args[next];
    const Kind kind = option == "--html" ? Kind::Html : option == "--text" ? Kind::Text : Kind::Printed;
    if (kind == Kind::Printed || ToFile() || next + 1 >= args.size())
        return false;
    m_kind = kind;
    m_path = args[++next];
    ++next;
    return true;
}

int ListOutput::Write(const ToolContext& context, std::string_view title, const ListenTabelle& liste) const {
    const bool written = m_kind == Kind::Html ? WriteHtml(m_path, title, liste) : WriteText(m_path, liste);
    return written ? kExitOk : context.Fail(StringId::ToolDateiNichtGeschrieben, m_path);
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
