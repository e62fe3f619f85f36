#include "CEinstellungsDatei.h"

#include "platform/BaseDirectory.h"
#include "platform/IniFile.h"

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
