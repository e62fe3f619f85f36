#pragma once

#include <string>
#include <string_view>

namespace vitrino {

// A key of the settings file with its type and default.
struct IntSetting {
    std::string_view key;
    int fallback;
};
struct TextSetting {
    std::string_view key;
    std::string_view fallback;
};
// A folder, read and written as the file system spells it (UTF-8); empty by default.
struct PathSetting {
    std::string_view key;
};

} // namespace vitrino

// Every key of the settings file. Do not rename: the names are stored in the collector's file.
namespace vitrino::settings {
inline constexpr IntSetting DataVersion{"DataVersion", 0}; // data version last merged
inline constexpr IntSetting LastObject{"LastObject", -1};  // object the category overview showed last
inline constexpr PathSetting Backup{"Backup"};             // directory of the last backup
inline constexpr IntSetting ListenTyp{"ListenTyp", 3};     // 0 mine, 1 doubles, 2 missing, 3 all figures
inline constexpr IntSetting ListenKategorie{"ListenKategorie", -1}; // -1 = all categories
inline constexpr IntSetting ListenAnfang{"ListenAnfang", 1981};     // first year of the list
inline constexpr IntSetting ListenBis{"ListenBis", 0};              // last year; 0 = the current year
inline constexpr IntSetting ListenVarianten{"ListenVarianten", 0};  // also variants and accessories
inline constexpr IntSetting ListenAnzahlX{"ListenAnzahlX", 0};      // "Meine Anzahl" only as an X
inline constexpr IntSetting ListenDoppeltX{"ListenDoppeltX", 0};    // "Doppelte" only as an X
inline constexpr TextSetting SuchText{"SuchText", ""};              // last search text
inline constexpr IntSetting Symbolgroesse{"Symbolgroesse", 0};      // icon lists: 0 small, 1 medium, 2 large
inline constexpr IntSetting AutoSicherungen{"AutoSicherungen", 10}; // automatic backups kept; 0: none made
} // namespace vitrino::settings

// The settings file base directory + "daten/vitrino.ini", section "vitrino3". Made where settings are
// read or written and dropped afterwards; nothing is cached. A missing or damaged file reads as the
// defaults; a failed write leaves the file as it was and is otherwise ignored by the callers.
class CEinstellungsDatei {
public:
    // Values longer than this are cut when read.
    static constexpr std::size_t kMaxValueLength = 8'095;

    CEinstellungsDatei();
    CEinstellungsDatei(std::string path, std::string section);

    const std::string& GetPath() const { return m_path; }
    const std::string& GetSection() const { return m_section; }

    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    int SetString(std::string_view key, std::string_view value) const;
    // An empty or missing value gives the default, anything else its leading decimal number (0 without one).
    int GetInt(std::string_view key, int defaultValue) const;
    int SetInt(std::string_view key, int value) const;

    int Get(const vitrino::IntSetting& setting) const { return GetInt(setting.key, setting.fallback); }
    std::string Get(const vitrino::TextSetting& setting) const {
        return GetString(setting.key, setting.fallback);
    }
    int Set(const vitrino::IntSetting& setting, int value) const { return SetInt(setting.key, value); }
    int Set(const vitrino::TextSetting& setting, std::string_view value) const {
        return SetString(setting.key, value);
    }
    // The file holds Windows-1252 text. A folder Windows-1252 can spell is written so (as the program
    // always did); any other is written in UTF-8 behind the UTF-8 byte order mark, which no folder
    // name spelt in Windows-1252 begins with ("ï»¿"; one that does is marked too). So every folder
    // reads back as it was written, and existing files read as before.
    std::string Get(const vitrino::PathSetting& setting) const;
    int Set(const vitrino::PathSetting& setting, std::string_view path) const;

private:
    std::string m_path;
    std::string m_section;
};
