/*
 * The stored bytes and the field description both come from the one VisitFields template, so their
 * order is changed in one place. IsValid and Repair apply the same limits to this class's own
 * fields, each after calling the base class.
 */
#include "CNameSatz.h"

#include <algorithm>
#include <cstring>

namespace vitrino {

void CopyToField(char* field, int size, std::string_view text) {
    const auto capacity = static_cast<std::size_t>(size);
    // The size must be at least 1, because capacity - 1 is unsigned and would wrap at 0. With 40
    // bytes, a text of 45 characters keeps its first 39.
    const std::size_t length = std::min(text.size(), capacity - 1);
    // Zeroing the whole field first supplies the terminator and removes the tail of a longer
    // previous name.
    std::memset(field, 0, capacity);
    if (length > 0) // an empty view may have no data at all
        std::memcpy(field, text.data(), length);
}

std::string ReadField(const char* field, int size) {
    return std::string(field, strnlen(field, static_cast<std::size_t>(size)));
}

} // namespace vitrino

void CNameSatz::Clear() {
    CNummerSatz::Clear();
    std::memset(m_name, 0, sizeof m_name);
    Typ = 0;
    Symbol = -1;
}

void CNameSatz::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

bool CNameSatz::IsValid() const {
    return CNummerSatz::IsValid() && std::memchr(m_name, 0, kNameSize) != nullptr && Typ >= 0 && Symbol >= -1 &&
           Symbol <= 999;
}

bool CNameSatz::Repair() {
    CNummerSatz::Repair();
    // A name filling all 40 bytes loses only its last character here.
    if (!std::memchr(m_name, 0, kNameSize))
        m_name[kNameSize - 1] = 0;
    if (Typ < 0)
        Typ = 0;
    if (Symbol < -1 || Symbol > 999)
        Symbol = -1;
    return true;
}

void CNameSatz::DescribeFields(CFeldAustausch& fields) const {
    VisitFields(*this, vitrino::FieldDescription(fields));
}

void CNameSatz::SetName(std::string_view name) { vitrino::CopyToField(m_name, kNameSize, name); }

std::string CNameSatz::GetName() const { return vitrino::ReadField(m_name, kNameSize); }
