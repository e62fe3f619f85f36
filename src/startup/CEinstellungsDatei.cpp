#include "CEinstellungsDatei.h"

#include "platform/BaseDirectory.h"
#include "platform/IniFile.h"
#include "text/TextCodec.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

} // namespace

CEinstellungsDatei::CEinstellungsDatei()
    : CEinstellungsDatei(vitrino::GetBaseDirectory() + "daten/vitrino.ini", "vitrino3") {}

CEinstellungsDatei::CEinstellungsDatei(std::string path, std::string section)
    : m_path(std::move(path)), m_section(std::move(section)) {}

std::string CEinstellungsDatei::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value = vitrino::IniFile(m_path).Read(m_section, key).value_or(std::string(defaultValue));
    if (value.size() > kMaxValueLength)
        value.resize(kMaxValueLength);
    return value;
}

int CEinstellungsDatei::SetString(std::string_view key, std::string_view value) const {
    return vitrino::IniFile(m_path).Write(m_section, key, value) == 0 ? 1 : 0;
}

int CEinstellungsDatei::GetInt(std::string_view key, int defaultValue) const {
    return vitrino::IniFile(m_path).ReadInt(m_section, key, defaultValue);
}

int CEinstellungsDatei::SetInt(std::string_view key, int value) const {
    return SetString(key, std::to_string(value));
}

std::string CEinstellungsDatei::Get(const vitrino::PathSetting& setting) const {
    const std::string value = GetString(setting.key, "");
    if (value.starts_with(kUtf8Mark))
        return value.substr(kUtf8Mark.size());
    return vitrino::Utf8FromCp1252(value);
}

int CEinstellungsDatei::Set(const vitrino::PathSetting& setting, std::string_view path) const {
    const std::optional<std::string> cp1252 = vitrino::ExactCp1252FromUtf8(path);
    if (cp1252 && !path.starts_with(vitrino::Utf8FromCp1252(kUtf8Mark)))
        return SetString(setting.key, *cp1252);
    return SetString(setting.key, std::string(kUtf8Mark).append(path));
}
