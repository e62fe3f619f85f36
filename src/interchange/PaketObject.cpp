/*
 * Stores the fields a package entry adds to its base record and moves them in and out of a table
 * slot. Exchange and DescribeFields walk the same VisitFields list, so the slot layout and the
 * field description cannot drift apart.
 */
#include "PaketObject.h"

#include <cstring>

void PaketObject::Clear() {
    CNameSatz::Clear();
    ParentNummer = Wert = Jahr = Anzahl = 0;
    // A cleared entry counts as not yet found; PaketTabelle::LinkObject sets this to 0.
    Neu = 1;
    std::memset(m_picture, 0, sizeof m_picture);
    std::memset(m_zubehoer, 0, sizeof m_zubehoer);
    std::memset(m_text, 0, sizeof m_text);
}

void PaketObject::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

void PaketObject::DescribeFields(CFeldAustausch& fields) const {
    VisitFields(*this, vitrino::FieldDescription(fields));
}

void PaketObject::SetPicture(std::string_view fileName) {
    vitrino::CopyToField(m_picture, kPictureSize, fileName);
}
std::string PaketObject::GetPicture() const {
    return vitrino::ReadField(m_picture, kPictureSize);
}
void PaketObject::SetZubehoer(std::string_view text) {
    vitrino::CopyToField(m_zubehoer, kZubehoerSize, text);
}
std::string PaketObject::GetZubehoer() const {
    return vitrino::ReadField(m_zubehoer, kZubehoerSize);
}
void PaketObject::SetText(std::string_view text) {
    vitrino::CopyToField(m_text, kTextSize, text);
}
std::string PaketObject::GetText() const {
    return vitrino::ReadField(m_text, kTextSize);
}
