#pragma once

#include "ToolContext.h"
#include "model/ListenTabelle.h"

#include <string>
#include <string_view>

namespace vitrino::tool {

// Where list and stats put their list: printed to out, or a file written as the views write it.
class ListOutput {
public:
    // Takes "--html FILE" or "--text FILE" at args[next] and moves next past it. False when
    // args[next] is neither, or the file is missing or a second one.
    bool Take(Arguments args, std::size_t& next);
    bool ToFile() const { return m_kind != Kind::Printed; }
    // Writes the file; a file that cannot be written fails with its message.
    int Write(const ToolContext& context, std::string_view title, const ListenTabelle& liste) const;

    // The list on out: its title as one line (its line break written \n), the column titles and
    // the rows with their cell prefixes.
    static void Print(const ToolContext& context, std::string_view title, const ListenTabelle& liste);

private:
    enum class Kind { Printed, Html, Text };
    Kind m_kind = Kind::Printed;
    std::string m_path;
};

} // namespace vitrino::tool
