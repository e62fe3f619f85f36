#pragma once

#include "StringId.h"
#include "StringTable.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vitrino {

// The placeholders of the texts that take arguments, as their conversion letters in order: d a
// signed number, u an unsigned one, s a Windows-1252 text. A text not listed takes none. Every call
// of FormatString is held to this list when it compiles, every text of the table by a test.
struct TextPlaceholders {
    StringId id;
    std::string_view kinds;
};

inline constexpr TextPlaceholders kTextPlaceholders[] = {
    {StringId::InfoText, "usd"}, // bitmap, version text, year
    {StringId::AdminLoeschenFrage, "s"},
    {StringId::NeueSerienEingefuegt, "ddd"},      // categories, series, figures inserted
    {StringId::NeueSerienAbgebrochen, "ddd"},     // categories, series, figures inserted until then
    {StringId::WiederholteIdsUebersprungen, "d"}, // entries left out
    {StringId::WeitereEintraege, "d"},            // entries not listed
    {StringId::SicherungFertig, "ds"},            // files, directory
    {StringId::WiederherstellungFertig, "d"},
    {StringId::SicherungLeer, "s"},                 // path
    {StringId::SicherungOhneDatensatz, "s"},        // path
    {StringId::SicherungUnbekannteArt, "sdd"},      // path, slot counted from 1, "Typ"
    {StringId::AusgabeKeineDatei, "s"},             // path
    {StringId::EinstellungenKeineDatei, "s"},       // path
    {StringId::BildWieSicherungsdatei, "s"},        // picture name
    {StringId::SicherheitskopieZurueckFrage, "s"},  // date and time of the safety copy
    {StringId::SicherheitskopieZurueckFertig, "s"}, // date and time gone back to
    {StringId::KeineSicherheitskopie, "s"},         // its path
    {StringId::RueckgaengigStatus, "s"},            // the step
    {StringId::WiederholenStatus, "s"},
    {StringId::RueckgaengigFremdeAenderung, "s"},
    {StringId::WiederholenFremdeAenderung, "s"},
    {StringId::UebernahmeVerzeichnisFehlt, "s"}, // directory
    {StringId::UebernahmeKeineDaten, "s"},       // directory
    {StringId::UebernahmeFertig, "dddd"},        // categories, series, figures added, counts taken over
    {StringId::UebernahmeAbgebrochen, "dddd"},   // the same, until the write that failed
    {StringId::UebernahmeDateiZuGross, "sd"},    // path, limit in MB
    {StringId::ToolUnbekannterBefehl, "s"},
    {StringId::ToolFalscheArgumente, "s"},
    {StringId::ToolVerzeichnisNichtGewechselt, "s"},
    {StringId::ToolPaketNichtGelesen, "s"},
    {StringId::DateiNichtGeschrieben, "s"},
    {StringId::ToolKeinVerzeichnis, "s"},
    {StringId::PaketEintragKategorie, "ds"}, // catalogue id, name
    {StringId::PaketEintragSerie, "ds"},
    {StringId::PaketEintragFigur, "ds"},
    {StringId::PaketKeineDatei, "s"},
    {StringId::PaketZuGross, "sd"},          // path, limit in MB
    {StringId::PaketZuVieleEintraege, "sd"}, // path, limit
    {StringId::PaketIdWiederholt, "s"},      // the entry as PaketEintrag... gives it
    {StringId::KeineNummerFrei, "s"},        // path
    {StringId::DiskFehlerMeldung, "ss"},     // cause text, path
    {StringId::DiskFehlerNummer, "d"},
    {StringId::ControlSizeWarnung, "uus"},     // record size, expected size, path
    {StringId::DatendateiErsetzt, "s"},        // path
    {StringId::PartnerKeineListe, "s"},        // path
    {StringId::PartnerZeileBeschaedigt, "sd"}, // path, line
    {StringId::PartnerKodierung, "s"},         // path
    {StringId::PartnerZuGross, "sd"},          // path, limit in MB
    {StringId::PartnerKeineDatei, "s"},        // path
    {StringId::PartnerNichtLesbar, "ss"},      // path, cause text
    {StringId::TauschTitel, "ss"},             // file names, which list
    {StringId::TauschDateienUnd, "ss"},        // file names
    {StringId::TauschGelesenAls, "ssd"},       // file name, kind, figures
    {StringId::TauschNichtZugeordnet, "ds"},   // rows, the first of them
    {StringId::TauschWeitere, "d"},            // rows not named
    {StringId::TauschZeileInSerie, "ss"},      // figure, series heading
    {StringId::TauschReiter, "sd"},            // list, figures
    {StringId::BildNichtGeladen, "s"},
    {StringId::BilddateiLoeschenFrage, "s"},
    {StringId::FeldZahlBereich, "sdd"}, // field, lowest, highest
    {StringId::BildnameNichtErlaubt, "s"},
    {StringId::BilddateiNichtGeloescht, "s"},
    {StringId::BilddateiAusserhalb, "s"},
    {StringId::BildnameNichtSpeicherbar, "s"},
    {StringId::BildnameWieSicherungsdatei, "s"},
    {StringId::KategorieInfo, "ssdss"}, // name, note, figures, catalogue value, my value
    {StringId::VersionInfo, "ss"},
    {StringId::KategorieLoeschenFrage, "s"},
    {StringId::SerieLoeschenFrage, "s"},
    {StringId::SerieTitel, "sdd"},   // name, series number, year
    {StringId::SerieInfo, "ddsdds"}, // year, series number, value, figures, extras, SerieMeineSammlung
    {StringId::FigurInfo, "ssds"},   // title, value, count, note
    {StringId::SerieMeineSammlung, "dddds"}, // my count, owned, missing, extras, my value
    {StringId::FigurLoeschenFrage, "s"},
    {StringId::AnzahlHoechstwert, "ds"}, // limit, the figures' names one a line
    {StringId::Vollstaendigkeit, "ddd"}, // owned, figures, percent
    {StringId::VollstaendigkeitOhneFiguren, "dd"},
    {StringId::SerieVollstaendigkeit, "s"},
    {StringId::KategorieVollstaendigkeit, "s"},
    {StringId::AnzahlStueck, "d"},
    {StringId::AnzahlMalDoppelt, "d"},
    {StringId::ZwischenJahren, "dd"},
    {StringId::SummeFiguren, "d"},
    {StringId::AnzahlFiguren, "d"},
    {StringId::AnzahlFehlen, "d"},
    {StringId::AnzahlDoppelt, "d"},
    {StringId::TextdateiErstellt, "s"},
    {StringId::CsvDateiErstellt, "s"}, // path
    {StringId::PdfDateiErstellt, "s"}, // path
    {StringId::StatistikInfo, "dddd"},
    {StringId::SummeSerien, "d"},
    {StringId::UpdatePaketUnsichererEintrag, "s"},  // entry name
    {StringId::UpdatePaketNichtEntpackt, "s"},      // what failed
    {StringId::UpdatePaketZuGross, "uu"},           // entry limit, megabyte limit
    {StringId::EinstellungenNichtGespeichert, "s"}, // the settings file
    {StringId::ProgrammNichtGestartet, "s"},        // the program file
    {StringId::PaketDateienFehlen, "s"},            // the package's folder
    {StringId::SammlungsordnerNichtAngelegt, "ss"}, // folder, cause
    {StringId::ProgrammdateienNichtKopiert, "ss"},  // folder, cause
    {StringId::ProgrammNichtStartbar, "ss"},        // program file, cause
    {StringId::NeuereVersionInstalliert, "s"},      // the installed version, "2.00"
    // the automatic backups: cause text and path; date and time; name; kilobytes
    {StringId::AutoSicherungFehler, "ss"},
    {StringId::AutoSicherungWiederherstellenFrage, "ss"},
    {StringId::AutoSicherungUnbekannt, "s"},
    {StringId::AutoSicherungGroesse, "d"},
};

constexpr std::string_view PlaceholderKindsOf(StringId id) {
    for (const TextPlaceholders& entry : kTextPlaceholders)
        if (entry.id == id)
            return entry.kinds;
    return {};
}

// The conversion letter of the placeholder an argument of type T fills, '?' when none takes it.
template <typename T> consteval char PlaceholderKindFor() {
    using Value = std::remove_cvref_t<T>;
    if constexpr (std::same_as<Value, bool> || std::same_as<Value, char> ||
                  std::same_as<Value, signed char> || std::same_as<Value, unsigned char>)
        return '?';
    else if constexpr (std::signed_integral<Value>)
        return 'd';
    else if constexpr (std::unsigned_integral<Value>)
        return 'u';
    else if constexpr (std::is_convertible_v<const Value&, std::string_view>)
        return 's';
    else
        return '?';
}

// Whether arguments of the types Args fill the placeholders kinds, one by one.
template <typename... Args> constexpr bool ArgumentsFit(std::string_view kinds) {
    constexpr std::array<char, sizeof...(Args)> given = {PlaceholderKindFor<Args>()...};
    return std::string_view(given.data(), given.size()) == kinds;
}

// A string id together with the types of the arguments it is formatted with; a call whose
// arguments do not fit the text's placeholders does not compile.
template <typename... Args> class TextFormat {
public:
    consteval TextFormat(StringId id) : m_id(id) {
        if (!ArgumentsFit<Args...>(PlaceholderKindsOf(id)))
            throw "the arguments do not fit the placeholders of this text";
    }
    constexpr StringId Id() const { return m_id; }

private:
    StringId m_id;
};

// One argument as the formatter takes it.
struct FormatArgument {
    char kind;
    long long number = 0;
    unsigned long long unsignedNumber = 0;
    std::string_view text = {};
};

template <typename T> FormatArgument MakeFormatArgument(const T& value) {
    constexpr char kind = PlaceholderKindFor<T>();
    if constexpr (kind == 'd')
        return {.kind = kind, .number = value};
    else if constexpr (kind == 'u')
        return {.kind = kind, .unsignedNumber = value};
    else
        return {.kind = kind, .text = std::string_view(value)};
}

// The conversion letters of a text's placeholders in order ("%%" is none), '?' for a placeholder the
// formatter does not know (a flag, precision or conversion it lacks, or a "%" at the end).
std::string PlaceholderKinds(std::string_view text);

// The text with its placeholders filled in order, as printf would with the flags "-" and "0", a
// width and the conversions d, i, u, s (length "l"). A placeholder whose argument is missing or of
// another kind stays as it is written.
std::string FillPlaceholders(std::string_view text, std::span<const FormatArgument> arguments);

// The text of a string id (Windows-1252) with its placeholders filled.
template <typename... Args>
std::string FormatString(TextFormat<std::type_identity_t<Args>...> format, const Args&... args) {
    const std::array<FormatArgument, sizeof...(Args)> arguments = {MakeFormatArgument(args)...};
    return FillPlaceholders(LoadString(format.Id()), arguments);
}

} // namespace vitrino
