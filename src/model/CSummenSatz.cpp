/*
 * Adds figure items, or the sums of another entry, to a tally entry and takes them out again with
 * the opposite sign. TakeHead fills the identifying fields and the two counting methods touch only
 * the sums, so either part can be renewed without the other. Taking out must use the same values
 * that were counted in, because they also decide which counters move.
 */
#include "CSummenSatz.h"

#include "VitrinoObject.h"

namespace {

// The sums wrap like the stored fields do instead of overflowing: any order of adds and removes
// then leaves the same bytes.
std::int32_t Wrapped(std::int32_t value, std::int64_t delta) {
    // Unsigned arithmetic is modulo 2^32, so 2147483647 plus 1 gives -2147483648, and a delta of
    // -1 leads back to 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
}

} // namespace

FigurBeitrag FigurBeitrag::Of(const VitrinoObject& item) {
    return {item.SerienFigur, item.Anzahl, item.Wert};
}

void CSummenSatz::Clear() {
    CNameSatz::Clear();
    MeineAnzahl = ExtrasAnzahl = Jahr = SerienNummer = KatalogWert = MeinWert = 0;
    Figuren = Vorhanden = Doppelte = Fehlende = 0;
}

void CSummenSatz::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

void CSummenSatz::DescribeFields(CFeldAustausch& fields) const {
    VisitFields(*this, vitrino::FieldDescription(fields));
}

void CSummenSatz::TakeHead(const VitrinoObject& object) {
    Nummer = object.Nummer;
    Typ = object.Typ;
    SetName(object.GetName());
    const bool series = object.Typ == TypSerie;
    Extern = series ? object.Parent : 0;
    Jahr = series ? object.Jahr : 0;
    SerienNummer = series ? object.Anzahl : 0;
}

// A series figure with "Anzahl" 3 and "Wert" 500, counted with +1, adds 1 to Figuren, Doppelte and
// Vorhanden, 500 to KatalogWert, 3 to MeineAnzahl and 1500 to MeinWert. If it is no series figure,
// only ExtrasAnzahl (3) and MeinWert (1500) change.
void CSummenSatz::CountFigure(const FigurBeitrag& figure, int sign) {
    if (figure.SerienFigur == 1) {
        Figuren = Wrapped(Figuren, sign);
        if (figure.Anzahl <= 0)
            Fehlende = Wrapped(Fehlende, sign);
        if (figure.Anzahl > 1)
            Doppelte = Wrapped(Doppelte, sign);
        if (figure.Anzahl > 0)
            Vorhanden = Wrapped(Vorhanden, sign);
        KatalogWert = Wrapped(KatalogWert, std::int64_t{sign} * figure.Wert);
        MeineAnzahl = Wrapped(MeineAnzahl, std::int64_t{sign} * figure.Anzahl);
    } else {
        ExtrasAnzahl = Wrapped(ExtrasAnzahl, std::int64_t{sign} * figure.Anzahl);
    }
    // The 64-bit sign comes first so that the whole product is computed in 64 bits; two 32-bit
    // factors could overflow otherwise.
    MeinWert = Wrapped(MeinWert, std::int64_t{sign} * figure.Anzahl * figure.Wert);
}

void CSummenSatz::CountSums(const CSummenSatz& other, int sign) {
    KatalogWert = Wrapped(KatalogWert, std::int64_t{sign} * other.KatalogWert);
    MeinWert = Wrapped(MeinWert, std::int64_t{sign} * other.MeinWert);
    Figuren = Wrapped(Figuren, std::int64_t{sign} * other.Figuren);
    Vorhanden = Wrapped(Vorhanden, std::int64_t{sign} * other.Vorhanden);
    Doppelte = Wrapped(Doppelte, std::int64_t{sign} * other.Doppelte);
    Fehlende = Wrapped(Fehlende, std::int64_t{sign} * other.Fehlende);
    MeineAnzahl = Wrapped(MeineAnzahl, std::int64_t{sign} * other.MeineAnzahl);
    ExtrasAnzahl = Wrapped(ExtrasAnzahl, std::int64_t{sign} * other.ExtrasAnzahl);
}
