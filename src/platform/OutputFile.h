#pragma once

#include "OsResult.h"

#include <string>
#include <string_view>

namespace vitrino {

// Writes all of contents at the descriptor's position, going on after short writes.
OsResult WriteAll(int fd, std::string_view contents);

// A file written from its start in pieces, for data too large to hold at once (a download). An old
// file at the path is truncated at once, so it suits only a file nobody else relies on meanwhile;
// a file that must never be seen half-written goes through ReplaceFileContents.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    OsResult Create(const std::string& path);
    OsResult Append(std::string_view data);
    // The close may report a write that failed late (a full disk over the network).
    OsResult Close();

private:
    int m_fd = -1;
};

} // namespace vitrino
