#pragma once

#include "store/CDatum.h"
#include "store/CNameSatz.h"

#include <string>
#include <string_view>

// "Typ" of a collection object. Do not renumber: the values are stored in every slot.
enum VitrinoTyp : int {
    TypKategorie = 0,
    TypSerie = 1,
    TypFigur = 2, // "Figur/Spielzeug"; every Typ from here on is a figure item
    TypBeipackzettel = 3,
    TypAufbauanleitung = 4,
    TypVariante = 5,
    TypPuzzel = 6,
    TypComic = 7,
};

// A category, a series or a figure item of the collection: one 304-byte slot of the object file.
//
//   0 Belegt 8   1 Nummer 32   5 Extern 32   9 Name [40]   49 Typ 16   51 Symbol 16   53 id 32
//  57 Parent 32   61 SerienFigur flag byte   62 Same 32   66 Wert 32   70 Anzahl 16   72 Jahr 16
//  74 Zubehoer [60]   134 Text [100]   234 Picture [32]   266 Created packed date   270 Reserve [34]
//
// This is the bound variant: it lives in g_objektDatei.
class VitrinoObject : public CNameSatz {
public:
    static constexpr int kRecordSize = 304;
    static constexpr int kZubehoerSize = 60;
    static constexpr int kTextSize = 100;
    static constexpr int kPictureSize = 32;
    static constexpr int kReserveSize = 34;
    // "Anzahl" is 16 bits in the slot: a figure is counted up to this many and never beyond, as a
    // larger count would be stored as a negative one.
    static constexpr std::int32_t kMaxAnzahl = 32'767;

    VitrinoObject() { Clear(); }
    VitrinoObject(const VitrinoObject&) = default;
    VitrinoObject& operator=(const VitrinoObject&) = default;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;
    void DescribeFields(CFeldAustausch& fields) const override;
    CDatenDatei* GetFile() const override;

    bool IsFigureItem() const { return Typ >= TypFigur; }
    // Counts the figure delta more (or fewer), never below 0. A count that would pass kMaxAnzahl stays
    // as it is, and the result is false.
    bool CountBy(int delta);

    // Lets the user change the object in the installed editor (the edit sheet of its Typ). True when
    // confirmed; false when cancelled or when no editor is installed, leaving the object as it was.
    bool Edit();

    void SetZubehoer(std::string_view text);
    std::string GetZubehoer() const;
    void SetText(std::string_view text);
    std::string GetText() const;
    void SetPicture(std::string_view fileName);
    std::string GetPicture() const;

    std::int32_t id = 0;          // catalogue id ("Vitrino-ID"); 0 for the collector's own objects
    std::int32_t Parent = 0;      // "Nummer" of the series' category or the figure's series; 0 for a category
    std::int32_t SerienFigur = 0; // 1 = belongs to the standard series, 0 = an extra
    std::int32_t Same = 0;        // carried along, never interpreted
    std::int32_t Wert = 0;        // catalogue value in euro cents
    std::int32_t Anzahl = 0;      // figure: how many owned (0 missing, 2+ doubles); series: number in its year
    std::int32_t Jahr = 0;        // series: year of issue
    CDatum Created;

protected:
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        using namespace vitrino::field;
        CNameSatz::VisitFields(self, visit);
        visit(Int32("id", self.id));
        visit(Int32("Parent", self.Parent));
        visit(FlagByte("SerienFigur", self.SerienFigur));
        visit(Int32("Same", self.Same));
        visit(Int32("Wert", self.Wert));
        visit(Int16("Anzahl", self.Anzahl));
        visit(Int16("Jahr", self.Jahr));
        visit(Bytes("Zubehoer", self.m_zubehoer));
        visit(Bytes("Text", self.m_text));
        visit(Bytes("Picture", self.m_picture));
        visit(PackedDate("Created", self.Created));
        visit(Bytes("Reserve", self.m_reserve));
    }

private:
    char m_zubehoer[kZubehoerSize] = {};
    char m_text[kTextSize] = {};
    char m_picture[kPictureSize] = {};
    std::uint8_t m_reserve[kReserveSize] = {};
};

// The same record kept only in memory (copies in the lists' and statistics' tables): no file.
class UnboundVitrinoObject : public VitrinoObject {
public:
    UnboundVitrinoObject() = default;
    explicit UnboundVitrinoObject(const VitrinoObject& object) : VitrinoObject(object) {}
    CDatenDatei* GetFile() const override { return nullptr; }
};
