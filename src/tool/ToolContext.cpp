/*
 * Turns Windows-1252 texts into UTF-8 lines on the two streams. PrintRow joins the escaped cells
 * and hands them to PrintLine, so a record stays on one line; both Fail overloads end in
 * PrintFailure.
 */
#include "ToolContext.h"

#include "text/TextCodec.h"

namespace vitrino::tool {
namespace {

std::string EscapeCell(std::string_view cell) {
    std::string escaped;
    escaped.reserve(cell.size());
    for (const char c : cell) {
        switch (c) {
        case '\t':
            escaped += "\\t";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        // Escaped as well to keep cells unambiguous: a backslash followed by n comes out as \\n, a
        // line break as \n.
        case '\\':
            escaped += "\\\\";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

int PrintFailure(std::ostream& err, std::string_view cp1252) {
    err << Utf8FromCp1252(cp1252) << '\n';
    return kExitFailed;
}

} // namespace

// arg arrives as UTF-8 and is converted first, because PrintFailure decodes the whole text as
// Windows-1252.
int ToolContext::Fail(TextFormat<std::string> text, std::string_view arg) const {
    return PrintFailure(err, FormatString(text, Cp1252FromUtf8(arg)));
}

int ToolContext::Fail(TextFormat<> text) const {
    return PrintFailure(err, FormatString(text));
}

void ToolContext::PrintLine(std::string_view cp1252) const {
    out << Utf8FromCp1252(cp1252) << '\n';
}

void ToolContext::PrintRow(const std::vector<std::string>& cp1252Cells) const {
    std::string line;
    for (std::size_t i = 0; i < cp1252Cells.size(); ++i) {
        if (i > 0)
            line += '\t';
        line += EscapeCell(cp1252Cells[i]);
    }
    PrintLine(line);
}

} // namespace vitrino::tool
