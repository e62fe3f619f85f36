#pragma once

#include "store/CNameSatz.h"

#include <string>
#include <string_view>

// One entry of a package: a category, a series or a figure item of the shipped catalogue. Lives only
// in a PaketTabelle, never on disk. "Nummer" is the catalogue id, "Extern" the record number of the
// matching collection object (0 until linked), "Dnr" the slot in the table.
//
// Table layout after the CNameSatz part: ParentNummer 32, Picture [32], Zubehoer [60], Text [100],
// Jahr 16, Anzahl 16, Wert 32, Neu flag byte. "Anzahl" keeps 16 bits like the object file, so series
// numbers up to 1000 survive the table.
class PaketObject : public CNameSatz {
public:
    static constexpr int kPictureSize = 32;
    static constexpr int kZubehoerSize = 60;
    static constexpr int kTextSize = 100;

    PaketObject() { Clear(); }
    PaketObject(const PaketObject&) = default;
    PaketObject& operator=(const PaketObject&) = default;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;
    void DescribeFields(CFeldAustausch& fields) const override;

    void SetPicture(std::string_view fileName);
    std::string GetPicture() const;
    void SetZubehoer(std::string_view text);
    std::string GetZubehoer() const;
    void SetText(std::string_view text);
    std::string GetText() const;

    std::int32_t ParentNummer = 0; // catalogue id of the parent entry; 0 for a category
    std::int32_t Wert = 0;         // catalogue value (items)
    std::int32_t Jahr = 0;         // year of issue (series)
    std::int32_t Anzahl = 0;       // series number (series)
    std::int32_t Neu = 1;          // 1 while the entry has not been found in the data file

protected:
    // The table slot holds these, the field list shows none of them: it is that of CNameSatz.
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        using namespace vitrino::field;
        CNameSatz::VisitFields(self, visit);
        visit(Int32("ParentNummer", self.ParentNummer).Unlisted());
        visit(Bytes("Picture", self.m_picture).Unlisted());
        visit(Bytes("Zubehoer", self.m_zubehoer).Unlisted());
        visit(Bytes("Text", self.m_text).Unlisted());
        visit(Int16("Jahr", self.Jahr).Unlisted());
        visit(Int16("Anzahl", self.Anzahl).Unlisted());
        visit(Int32("Wert", self.Wert).Unlisted());
        visit(FlagByte("Neu", self.Neu).Unlisted());
    }

private:
    char m_picture[kPictureSize] = {};
    char m_zubehoer[kZubehoerSize] = {};
    char m_text[kTextSize] = {};
};
