/*
 * Reads and writes the settings in one section of an INI file, keeping only the path and the
 * section between calls. Each access asks IsUsable first: when it refuses, reads give the default
 * and writes return 0. Path settings build on the string calls and add their own encoding.
 */
#include "CEinstellungsDatei.h"

#include "platform/BaseDirectory.h"
#include "platform/FileCopy.h"
#include "platform/IniFile.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "text/TextCodec.h"

#include <mutex>
#include <set>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Whether the settings file is a regular file or none yet (a link is followed). Anything else (a
// pipe, a device, a folder) is read as no settings and never written; the collector hears it once
// per program run, not at every setting.
bool IsUsable(const std::string& path) {
    if (vitrino::IsRegularOrMissing(path))
        return true;
    static std::mutex mutex;
    static std::set<std::string> reported;
    bool first = false;
    {
        // The lock covers only the set and is released before the message is shown, so an open
        // message box does not block other threads here.
        const std::lock_guard lock(mutex);
        first = reported.insert(path).second;
    }
    if (first)
        vitrino::ShowMessage(vitrino::StringId::EinstellungenKeineDatei, vitrino::Cp1252FromUtf8(path));
    return false;
}

} // namespace

CEinstellungsDatei::CEinstellungsDatei()
    : CEinstellungsDatei(vitrino::GetBaseDirectory() + "daten/vitrino.ini", "vitrino3") {}

CEinstellungsDatei::CEinstellungsDatei(std::string path, std::string section)
    : m_path(std::move(path)), m_section(std::move(section)) {}

std::string CEinstellungsDatei::GetString(std::string_view key, std::string_view defaultValue) const {
    if (!IsUsable(m_path))
        return std::string(defaultValue);
    std::string value = vitrino::IniFile(m_path).Read(m_section, key).value_or(std::string(defaultValue));
    // The limit counts bytes and also applies to a default that stands in for a missing key.
    if (value.size() > kMaxValueLength)
        value.resize(kMaxValueLength);
    return value;
}

int CEinstellungsDatei::SetString(std::string_view key, std::string_view value) const {
    return IsUsable(m_path) && vitrino::IniFile(m_path).Write(m_section, key, value).Ok() ? 1 : 0;
}

int CEinstellungsDatei::GetInt(std::string_view key, int defaultValue) const {
    if (!IsUsable(m_path))
        return defaultValue;
    return vitrino::IniFile(m_path).ReadInt(m_section, key, defaultValue);
}

int CEinstellungsDatei::SetInt(std::string_view key, int value) const {
    return SetString(key, std::to_string(value));
}

std::string CEinstellungsDatei::Get(const vitrino::PathSetting& setting) const {
    const std::string value = GetString(setting.key, "");
    // The mark tells the two stored forms apart: with it the rest is UTF-8 already, without it the
    // value is Windows-1252 and is converted. A missing key gives an empty path.
    if (value.starts_with(kUtf8Mark))
        return value.substr(kUtf8Mark.size());
    return vitrino::Utf8FromCp1252(value);
}

int CEinstellungsDatei::Set(const vitrino::PathSetting& setting, std::string_view path) const {
    const std::optional<std::string> cp1252 = vitrino::ExactCp1252FromUtf8(path);
    // A path that Windows-1252 can hold is stored that way, "ü" as the single byte FC; one with
    // Greek letters goes in as UTF-8 behind the mark. A path that itself begins with "ï»¿" would
    // become the bytes EF BB BF and be read back as marked, so it is stored as UTF-8 too.
    if (cp1252 && !path.starts_with(vitrino::Utf8FromCp1252(kUtf8Mark)))
        return SetString(setting.key, *cp1252);
    return SetString(setting.key, std::string(kUtf8Mark).append(path));
}
