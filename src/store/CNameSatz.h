#pragma once

#include "CNummerSatz.h"

#include <string>
#include <string_view>

// A numbered record with a name, a kind and an icon. 53 bytes on disk: "Belegt" 0, "Nummer" 1,
// "Extern" 5, "Name" 9 (40 bytes), "Typ" 49 (16-bit), "Symbol" 51 (16-bit).
class CNameSatz : public CNummerSatz {
public:
    static constexpr int kNameSize = 40;

    CNameSatz() { Clear(); }
    CNameSatz(const CNameSatz&) = default;
    CNameSatz& operator=(const CNameSatz&) = default;

    void Clear() override;
    void Exchange(CDatenPuffer& buffer) override;
    bool IsValid() const override;
    bool Repair() override;
    void DescribeFields(CFeldAustausch& fields) const override;

    virtual int GetSymbol() const { return Symbol; }

    // Keeps at most 39 characters (Windows-1252 bytes).
    void SetName(std::string_view name);
    std::string GetName() const;

    std::int32_t Typ = 0;     // record kind, meaning per derived class
    std::int32_t Symbol = -1; // icon number in list controls, -1 = none

protected:
    template <class Self, class Visitor> static void VisitFields(Self& self, Visitor&& visit) {
        CNummerSatz::VisitFields(self, visit);
        visit(vitrino::field::Bytes("Name", self.m_name));
        visit(vitrino::field::Int16("Typ", self.Typ));
        visit(vitrino::field::Int16("Symbol", self.Symbol));
    }

    char m_name[kNameSize] = {};
};

namespace vitrino {

// Copies text into a fixed zero-terminated field of size bytes: at most size - 1 characters, the
// rest of the field zero.
void CopyToField(char* field, int size, std::string_view text);
// The characters of a fixed field up to its first zero byte (or all of them without one).
std::string ReadField(const char* field, int size);

} // namespace vitrino
