/*
 * Settles icon, buttons and default answer of a message while the program compiles, so that a call
 * names just the text and its arguments. kMessageStyles pairs string ids with styles, and
 * MessageText looks its id up there after its base class has checked the arguments against the
 * placeholders. At run time ShowMessage merely fills the text and passes it on with the style
 * already found. A new message text therefore needs a row here, and one in kTextPlaceholders too
 * if it takes arguments.
 */
#pragma once

#include "StringFormat.h"
#include "StringId.h"
#include "platform/Messages.h"

#include <optional>
#include <type_traits>

namespace vitrino {

// The box each message text is shown in, decided here once for every text rather than at each call:
// a refusal warns, a report informs, and a question that deletes or starts something long answers
// No or Cancel to a pressed Enter key.
namespace message_style {
// The third value is the answer that the Enter key gives. With OK as the sole button it can be
// nothing else.
inline constexpr MessageStyle kRefusal{MessageIcon::Warning, MessageButtons::Ok, IDOK};
// Differs from kRefusal in the icon alone.
inline constexpr MessageStyle kReport{MessageIcon::Information, MessageButtons::Ok, IDOK};
// Used where the program or its package cannot do its work at all, as opposed to one refused
// action.
inline constexpr MessageStyle kFault{MessageIcon::Error, MessageButtons::Ok, IDOK};
// The default has to be a button the box really has: IDCANCEL goes with OkCancel, IDNO with YesNo.
// Moving a text from this style to kCautiousYesNo also changes which buttons the user can answer
// with, so the calls that compare the answer must change along with the row.
inline constexpr MessageStyle kCautiousOkCancel{MessageIcon::Question, MessageButtons::OkCancel, IDCANCEL};
// For questions worded to be answered with yes or no; Enter declines here just as it does in
// kCautiousOkCancel.
inline constexpr MessageStyle kCautiousYesNo{MessageIcon::Question, MessageButtons::YesNo, IDNO};
// Saving a new entry failed: Cancel by default, so that a held-down Enter key cannot loop.
inline constexpr MessageStyle kCautiousRetry{MessageIcon::Warning, MessageButtons::RetryCancel, IDCANCEL};
} // namespace message_style

// One row of the table. Both members are plain values, which lets the lookup run in constant
// expressions.
struct TextMessageStyle {
    StringId id;
    MessageStyle style;
};

// The groups are for the reader, as the lookup ignores the order. A second row for the same id
// would compile but have no effect, since the first match wins. Removing a row breaks the build at
// each ShowMessage call that uses the text, not at run time.
inline constexpr TextMessageStyle kMessageStyles[] = {
    // questions
    {StringId::UpdateGefundenFrage, message_style::kCautiousYesNo}, // a download of some minutes
    {StringId::IdsNeuBerechnenWarnung, message_style::kCautiousOkCancel},
    {StringId::DatenuebernahmeWarnung, message_style::kCautiousOkCancel},
    {StringId::KategorieLoeschenFrage, message_style::kCautiousOkCancel},
    {StringId::SerieLoeschenFrage, message_style::kCautiousOkCancel},
    {StringId::FigurLoeschenFrage, message_style::kCautiousOkCancel},
    {StringId::AdminLoeschenFrage, message_style::kCautiousOkCancel},
    {StringId::BildzuordnungAufhebenFrage, message_style::kCautiousYesNo},
    {StringId::BilddateiLoeschenFrage, message_style::kCautiousYesNo},
    {StringId::NeuerEintragNichtGespeichert, message_style::kCautiousRetry},
    {StringId::AutoSicherungWiederherstellenFrage, message_style::kCautiousYesNo},
    {StringId::SicherheitskopieZurueckFrage, message_style::kCautiousOkCancel},
    // refusals and failures
    {StringId::KategorieNichtLeer, message_style::kRefusal},
    {StringId::SerieNichtLeer, message_style::kRefusal},
    {StringId::StandardfigurNichtLoeschbar, message_style::kRefusal},
    {StringId::SuchtextZuLang, message_style::kRefusal},
    {StringId::AnzahlHoechstwert, message_style::kRefusal},
    {StringId::FeldZahlBereich, message_style::kRefusal},
    {StringId::WarnungQuellverzeichnis, message_style::kRefusal},
    {StringId::EinstellungenKeineDatei, message_style::kRefusal},
    {StringId::BitmapNichtErstellt, message_style::kRefusal},
    {StringId::BildNichtGeladen, message_style::kRefusal},
    {StringId::BrowserNichtGefunden, message_style::kRefusal},
    {StringId::DatendateiErsetzt, message_style::kRefusal},
    {StringId::ControlSizeWarnung, message_style::kRefusal},
    {StringId::KeineNummerFrei, message_style::kRefusal},
    {StringId::SicherungLeer, message_style::kRefusal},
    {StringId::SicherungUnbekannteArt, message_style::kRefusal},
    {StringId::SicherungOhneDatensatz, message_style::kRefusal},
    {StringId::SicherungKopierfehler, message_style::kRefusal},
    {StringId::WiederherstellungFehler, message_style::kRefusal},
    {StringId::BildWieSicherungsdatei, message_style::kRefusal},
    {StringId::AutoSicherungFehler, message_style::kRefusal},
    {StringId::AutoSicherungUnbekannt, message_style::kRefusal},
    {StringId::WiederherstellungDatendateiBelegt, message_style::kRefusal},
    {StringId::UebernahmeDatendateiBelegt, message_style::kRefusal},
    {StringId::RueckgaengigFremdeAenderung, message_style::kRefusal},
    {StringId::WiederholenFremdeAenderung, message_style::kRefusal},
    {StringId::RueckgaengigDatendateiBelegt, message_style::kRefusal},
    {StringId::KeineSicherheitskopie, message_style::kRefusal},
    {StringId::DatendateiWirdAktualisiert, message_style::kRefusal},
    {StringId::UebernahmeVerzeichnisFehlt, message_style::kRefusal},
    {StringId::UebernahmeKeineDaten, message_style::kRefusal},
    {StringId::UebernahmeDateiZuGross, message_style::kRefusal},
    {StringId::UebernahmeAbgebrochen, message_style::kRefusal},
    {StringId::DatendateiNichtGanzGelesen, message_style::kRefusal},
    {StringId::AusgabeKeineDatei, message_style::kRefusal},
    {StringId::DateiNichtGeschrieben, message_style::kRefusal},
    {StringId::UpdateLadefehler, message_style::kRefusal},
    {StringId::PartnerKeineListe, message_style::kRefusal},
    {StringId::PartnerZeileBeschaedigt, message_style::kRefusal},
    {StringId::PartnerKodierung, message_style::kRefusal},
    {StringId::PartnerZuGross, message_style::kRefusal},
    {StringId::PartnerKeineDatei, message_style::kRefusal},
    {StringId::PartnerNichtLesbar, message_style::kRefusal},
    {StringId::PartnerKeineListeGewaehlt, message_style::kRefusal},
    {StringId::KomponentenFehler, message_style::kFault}, // the program cannot run on
    {StringId::PaketDateienFehlen, message_style::kFault},
    {StringId::SammlungsordnerNichtAngelegt, message_style::kRefusal},
    {StringId::ProgrammdateienNichtKopiert, message_style::kRefusal},
    {StringId::ProgrammNichtStartbar, message_style::kFault},
    // reports
    {StringId::TextdateiErstellt, message_style::kReport},
    {StringId::CsvDateiErstellt, message_style::kReport},
    {StringId::PdfDateiErstellt, message_style::kReport},
    {StringId::SicherungFertig, message_style::kReport},
    {StringId::WiederherstellungFertig, message_style::kReport},
    {StringId::SicherheitskopieZurueckFertig, message_style::kReport},
    {StringId::UebernahmeFertig, message_style::kReport},
    {StringId::UpdateNichtEingerichtet, message_style::kReport},
    {StringId::KeinUpdateVorhanden, message_style::kReport},
    {StringId::UpdateGeladen, message_style::kReport},
    {StringId::AdminFertig, message_style::kReport},
};

// Walks the table from the top. MessageText calls this during compilation, so the length of the
// table costs nothing when a message is shown. Being constexpr and not consteval, it can also be
// called with an id known only at run time.
constexpr std::optional<MessageStyle> FindMessageStyle(StringId id) {
    for (const TextMessageStyle& entry : kMessageStyles)
        if (entry.id == id)
            return entry.style;
    // An empty result keeps a text without a row apart from one that has a style, and leaves the
    // caller to decide what that means.
    return std::nullopt;
}

// A text shown as a message together with its style; a text missing from the table, or arguments that
// do not fit its placeholders, do not compile.
template <typename... Args> class MessageText : public TextFormat<Args...> {
public:
    // Not explicit, so a call can pass a bare StringId, which must be a constant. The base is
    // built first: for SicherungFertig with an int and a string, the kinds "ds" match the table of
    // placeholders, and then the style kReport is found. With the two arguments swapped the kinds
    // would be "sd" and the call would not compile.
    consteval MessageText(StringId id) : TextFormat<Args...>(id), m_style(StyleOrThrow(id)) {}
    constexpr const MessageStyle& Style() const { return m_style; }

private:
    // Copies the style out of the optional, so that the constructor can initialise m_style
    // directly.
    static consteval MessageStyle StyleOrThrow(StringId id) {
        if (const auto style = FindMessageStyle(id))
            return *style;
        // Nothing is thrown at run time. A consteval function that reaches a throw is no constant
        // expression, so the compiler rejects the call, and the literal tells the reader of the
        // error what to add.
        throw "this text has no entry in kMessageStyles";
    }

    MessageStyle m_style;
};

// Shows the text of a string id, its placeholders filled, in the style the table gives it.
template <typename... Args>
int ShowMessage(MessageText<std::type_identity_t<Args>...> text, const Args&... args) {
    // The argument types are deduced from args alone, because type_identity_t keeps the first
    // parameter out of deduction and so lets a StringId convert to it. FormatString takes just the
    // base part of text, which holds the id. The inner ShowMessage is the overload for a finished
    // string and a style, and its answer is returned unchanged.
    return ShowMessage(FormatString<Args...>(text, args...), text.Style());
}

} // namespace vitrino
