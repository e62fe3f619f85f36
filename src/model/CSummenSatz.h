#pragma once

#include "store/CNameSatz.h"

class VitrinoObject;

// What one figure item adds to the tally of its series and its category.
struct FigurBeitrag {
    std::int32_t SerienFigur = 0;
    std::int32_t Anzahl = 0;
    std::int32_t Wert = 0;

    static FigurBeitrag Of(const VitrinoObject& item);
};

// The tally of one series or one category, kept only in memory. 81 bytes in a table slot: the
// CNameSatz bytes, then my count, extras count (32-bit), year, series number (16-bit), catalogue
// value, my value (32-bit), figures, owned, doubled, missing figures (16-bit). Do not reorder.
// "Extern" holds a series' category; a category entry has year, series number and "Extern" 0.
class CSummenSatz : public CNameSatz {
public:
    CSummenSatz() { Clear(); }

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;
    void DescribeFields(CFeldAustausch& fields) const override;

    // "Nummer", "Typ", "Name", "Extern", year and series number of the series or category; the sums
    // stay as they are.
    void TakeHead(const VitrinoObject& object);
    // sign +1 counts a figure item (or another entry's sums) in; -1 takes exactly that back out.
    void CountFigure(const FigurBeitrag& figure, int sign);
    void CountSums(const CSummenSatz& other, int sign);

    std::int32_t MeineAnzahl = 0;  // sum of "Anzahl" over the series figures
    std::int32_t ExtrasAnzahl = 0; // sum of "Anzahl" over the other figure items
    std::int32_t Jahr = 0;         // the series' "Jahr"
    std::int32_t SerienNummer = 0; // the series' "Anzahl": its number within the year
    std::int32_t KatalogWert = 0;  // sum of "Wert" over the series figures, in cents
    std::int32_t MeinWert = 0;     // sum of "Anzahl" x "Wert" over all figure items, in cents
    std::int32_t Figuren = 0;      // series figures
    std::int32_t Vorhanden = 0;    // series figures with "Anzahl" > 0
    std::int32_t Doppelte = 0;     // series figures with "Anzahl" > 1
    std::int32_t Fehlende = 0;     // series figures with "Anzahl" <= 0

protected:
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        using namespace vitrino::field;
        CNameSatz::VisitFields(self, visit);
        visit(Int32("MeineAnzahl", self.MeineAnzahl));
        visit(Int32("ExtrasAnzahl", self.ExtrasAnzahl));
        visit(Int16("Jahr", self.Jahr));
        visit(Int16("SerienNummer", self.SerienNummer));
        visit(Int32("KatalogWert", self.KatalogWert));
        visit(Int32("MeinWert", self.MeinWert));
        visit(Int16("Figuren", self.Figuren));
        visit(Int16("Vorhanden", self.Vorhanden));
        visit(Int16("Doppelte", self.Doppelte));
        visit(Int16("Fehlende", self.Fehlende));
    }
};
