#pragma once

#include "ToolContext.h"
#include "model/ListenTabelle.h"
#include "res/StringId.h"

#include <string>
#include <string_view>

namespace vitrino::tool {

// Where list, stats and trade put a list: printed to out, or a file written as the views write it.
class ListOutput {
public:
    // Takes "--html FILE", "--text FILE", "--csv FILE" or "--pdf FILE" at args[next] and moves next
    // past it. False when args[next] is none of them, or the file is missing or a second one.
    bool Take(Arguments args, std::size_t& next);
    bool ToFile() const { return m_kind != Kind::Printed; }
    // Writes the file: `title` heads the page (on one line in the PDF file), `gruppe` names the CSV
    // file's group column. A file that cannot be written fails with its message.
    int Write(const ToolContext& context, std::string_view title, const ListenTabelle& liste,
              StringId gruppe) const;

    // The list on out: its title as one line (its line break written \n), the column titles and
    // the rows with their cell prefixes.
    static void Print(const ToolContext& context, std::string_view title, const ListenTabelle& liste);

private:
    enum class Kind { Printed, Html, Text, Csv, Pdf };
    Kind m_kind = Kind::Printed;
    std::string m_path;
};

} // namespace vitrino::tool
