#pragma once

#include "OsResult.h"

#include <optional>
#include <string>
#include <string_view>

namespace vitrino {

// A private profile file (INI format): "[section]" lines and "key=value" lines below them. Sections
// and keys are compared without regard to case, the first match counts, values are raw text with
// the blanks around them dropped. Nothing is cached: every call reads the file anew, and every write
// replaces the whole file atomically, so a failed write leaves the old file intact. Writers in this
// and other processes take turns from the read to the replacement, so none loses another's key. A
// link is followed to its file; anything but a regular file (a pipe, a device, a folder) reads as
// damaged and is never written.
class IniFile {
public:
    // Files larger than this are taken as damaged: they read as empty and are never overwritten.
    static constexpr std::size_t kMaxFileSize = 1 << 20;

    explicit IniFile(std::string path) : m_path(std::move(path)) {}

    const std::string& GetPath() const { return m_path; }
    // The value of key in section; none when the file, the section or the key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // The value read as an integer: missing or empty gives the default, anything else its
    // LeadingIntClamped.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
    // Sets key in section, adding either where missing. A line break cuts the value short. After a
    // failure the file is unchanged.
    OsResult Write(std::string_view section, std::string_view key, std::string_view value) const;

private:
    std::string m_path;
};

} // namespace vitrino
