#include "IniFile.h"

#include "AtomicFile.h"
#include "FileCopy.h"
#include "ReplaceableFileLock.h"
#include "SharedFile.h"
#include "text/CaseFold.h"
#include "text/NumberText.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

namespace vitrino {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kBlanks = " \t";
// Writers of one file take turns on its first byte; readers never wait, as a write replaces the file
// as a whole.
constexpr std::int64_t kWriterLockPosition = 0;
constexpr auto kWriterPatience = 5s;
constexpr std::string_view kLineEnd = "\r\n";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The name of a "[section]" line (a missing "]" ends it at the line's end), or none.
std::optional<std::string_view> SectionOf(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return Trimmed(line.substr(0, line.find(']')));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> KeyLineOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1))};
}

// The file's lines without their line ends; none when it exists but cannot be read, is too large or
// is no regular file (a pipe would never end, a device never either).
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    if (SharedFile::SizeOf(path) > std::int64_t{IniFile::kMaxFileSize})
        return std::nullopt;
    std::string contents;
    if (const int error = ReadFileContents(path, contents).Error(); error == ENOENT)
        return lines;
    else if (error != 0 || contents.size() > IniFile::kMaxFileSize)
        return std::nullopt;
    std::string_view rest = contents;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}

// The range [begin, end) of the lines below the first header of section; begin is 0 without one.
struct SectionRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

SectionRange FindSection(const std::vector<std::string>& lines, std::string_view section) {
    SectionRange range;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionOf(lines[i]);
        if (!name)
            continue;
        if (range.begin > 0)
            return {range.begin, i};
        if (EqualsIgnoringCase(*name, section))
            range.begin = i + 1;
    }
    return {range.begin, range.begin > 0 ? lines.size() : 0};
}

} // namespace

std::optional<std::string> IniFile::Read(std::string_view section, std::string_view key) const {
    const auto lines = ReadLines(m_path);
    if (!lines)
        return std::nullopt;
    const SectionRange range = FindSection(*lines, section);
    for (std::size_t i = range.begin; i < range.end; ++i)
        if (const auto line = KeyLineOf((*lines)[i]); line && EqualsIgnoringCase(line->key, key))
            return std::string(line->value);
    return std::nullopt;
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = Read(section, key);
    return value && !value->empty() ? LeadingIntClamped(*value) : defaultValue;
}

OsResult IniFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
    // Held from the read to the replacement, so that two programs writing keys at once both keep
    // theirs.
    ReplaceableFileLock lock;
    if (const OsResult locked = lock.Acquire(m_path, kWriterLockPosition, kWriterPatience); !locked.Ok())
        return locked;
    auto lines = ReadLines(m_path);
    if (!lines)
        return OsResult(EIO);
    value = value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
    std::string keyLine = std::string(key) + "=" + std::string(value);
    const SectionRange range = FindSection(*lines, section);
    if (range.begin == 0) {
        lines->push_back("[" + std::string(section) + "]");
        lines->push_back(std::move(keyLine));
    } else {
        std::size_t insertAt = range.begin;
        bool replaced = false;
        for (std::size_t i = range.begin; i < range.end && !replaced; ++i) {
            const auto line = KeyLineOf((*lines)[i]);
            if (line && EqualsIgnoringCase(line->key, key)) {
                (*lines)[i] = std::move(keyLine);
                replaced = true;
            } else if (!Trimmed((*lines)[i]).empty()) {
                insertAt = i + 1; // new keys go after the section's last line, before blank lines
            }
        }
        if (!replaced)
            lines->insert(lines->begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(keyLine));
    }
    std::string contents;
    for (const std::string& line : *lines)
        contents.append(line).append(kLineEnd);
    return ReplaceFileContents(m_path, contents);
}

} // namespace vitrino
