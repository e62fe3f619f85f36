#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vitrino::test {

// Reads a CSV file the way a spreadsheet program does (RFC 4180, ";" between fields): a byte order
// mark is skipped, a quoted field may hold separators, line breaks and doubled quotes, records end
// in CR LF. Throws on a field that breaks the rules, so a test sees the fault.
inline std::vector<std::vector<std::string>> ReadCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t at = 0;
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
    };
    while (at < text.size()) {
        if (text[at] == '"' && field.empty()) {
            for (++at;; ++at) {
                if (at >= text.size())
                    throw std::runtime_error("unterminated quote");
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at];
            }
            if (at < text.size() && text[at] != ';' && text[at] != '\r')
                throw std::runtime_error("text after a closing quote");
            continue;
        }
        if (text[at] == ';') {
            endField();
            ++at;
        } else if (text.substr(at, 2) == "\r\n") {
            endField();
            records.push_back(std::move(record));
            record.clear();
            at += 2;
        } else if (text[at] == '"' || text[at] == '\n' || text[at] == '\r') {
            throw std::runtime_error("quote or line break in an unquoted field");
        } else {
            field += text[at++];
        }
    }
    if (!field.empty() || !record.empty())
        throw std::runtime_error("last record without CR LF");
    return records;
}

} // namespace vitrino::test
