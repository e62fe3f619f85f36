#pragma once

#include "store/CDatensatzV1.h"

#include <cstdint>
#include <string>

// The records of the version-1 program's three files. Every one begins with the same 52 bytes:
// "Belegt" 0, three zero bytes, the stored slot number 4, the version-1 id 8, the name 12 (40 bytes).
// Integers are little-endian, texts Windows-1252. Fields the take-over does not read are skipped.
class CV1Satz : public CDatensatzV1 {
public:
    static constexpr int kNameSize = 40;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;

    std::string GetName() const;

    std::int32_t id = 0; // version-1 id, what the other files refer to

protected:
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        CDatensatzV1::VisitFields(self, visit);
        visit(vitrino::field::Int32("id", self.id));
        visit(vitrino::field::Bytes("Name", self.m_name));
    }

    char m_name[kNameSize] = {};
};

// "kateg.dat": 168 bytes, the note at 64.
class CV1KategorieSatz : public CV1Satz {
public:
    static constexpr int kControlSize = 168;
    static constexpr int kPrototypeBufferSize = 172;
    static constexpr int kNotizSize = 100;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;

    std::string GetNotiz() const;

private:
    char m_notiz[kNotizSize] = {};
};

// "serien.dat": 72 bytes, the series number at 52, its category's id at 64, the year at 68.
class CV1SerienSatz : public CV1Satz {
public:
    static constexpr int kControlSize = 72;
    static constexpr int kPrototypeBufferSize = 76;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;

    std::int32_t SerienNr = 0;
    std::int32_t KategorieId = 0;
    std::int32_t Jahr = 0;
};

// "figuren.dat": 144 bytes, the kind marker at 60, its series' id at 64, the catalogue value in euros
// (IEEE double) at 68, the count at 76, the accessories at 80 (59 bytes), the variant flag at 139.
class CV1FigurSatz : public CV1Satz {
public:
    static constexpr int kControlSize = 144;
    static constexpr int kPrototypeBufferSize = 152;
    static constexpr int kZubehoerSize = 59;
    static constexpr std::int32_t kArtBeipackzettel = 2;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;

    std::string GetZubehoer() const;

    std::int32_t Art = 0; // 2 = leaflet
    std::int32_t SerienId = 0;
    double Wert = 0.0;
    std::int32_t Anzahl = 0;
    std::int32_t Variante = 0; // non-zero = variant

private:
    char m_zubehoer[kZubehoerSize] = {};
};
