#pragma once

#include "res/StringFormat.h"

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino::tool {

// Exit codes of vitrinotool.
enum ExitCode : int { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// Where a command writes: out takes its results, err its errors, both UTF-8.
struct ToolContext {
    std::ostream& out;
    std::ostream& err;

    // Prints a text of the string table to err, its "%s" filled with arg (UTF-8); returns kExitFailed.
    int Fail(TextFormat<std::string> text, std::string_view arg) const;
    // Prints a text of the string table that takes no argument to err; returns kExitFailed.
    int Fail(TextFormat<> text) const;
    // Prints a text of the program (Windows-1252) as a line of out.
    void PrintLine(std::string_view cp1252) const;
    // Prints one line of a table: the cells tab-separated, tabs, line breaks and backslashes
    // inside a cell written as \t, \r, \n and \\.
    void PrintRow(const std::vector<std::string>& cp1252Cells) const;
};

using Arguments = std::span<const std::string>;

} // namespace vitrino::tool
