/*
 * Implements the collection object: resetting it, passing its fields to and from a slot, counting
 * it and having it edited. Exchange and DescribeFields both run through VisitFields, so the stored
 * layout and its description cannot drift apart; a new field belongs there and in Clear.
 */
#include "VitrinoObject.h"

#include "CObjektDatei.h"
#include "ObjectEditor.h"

#include <algorithm>
#include <cstring>

void VitrinoObject::Clear() {
    CNameSatz::Clear();
    id = Parent = SerienFigur = Same = Wert = Anzahl = Jahr = 0;
    std::memset(m_zubehoer, 0, sizeof m_zubehoer);
    std::memset(m_text, 0, sizeof m_text);
    std::memset(m_picture, 0, sizeof m_picture);
    std::memset(m_reserve, 0, sizeof m_reserve);
    // The date is the one field here that does not start at zero: a cleared object counts as
    // created today.
    Created.SetToday();
}

void VitrinoObject::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

void VitrinoObject::DescribeFields(CFeldAustausch& fields) const {
    VisitFields(*this, vitrino::FieldDescription(fields));
}

CDatenDatei* VitrinoObject::GetFile() const { return &g_objektDatei; }

bool VitrinoObject::CountBy(int delta) {
    // Added in 64 bits so that a large delta cannot overflow. From 32767, a delta of 1 is refused;
    // from 2, a delta of -5 gives -3, which is stored as 0 and still returns true.
    const std::int64_t counted = std::int64_t{Anzahl} + delta;
    if (counted > kMaxAnzahl)
        return false;
    Anzahl = static_cast<std::int32_t>(std::max<std::int64_t>(counted, 0));
    return true;
}

bool VitrinoObject::Edit() {
    vitrino::ObjectEditor* editor = vitrino::GetObjectEditor();
    return editor && editor->Edit(*this);
}

void VitrinoObject::SetZubehoer(std::string_view text) { vitrino::CopyToField(m_zubehoer, kZubehoerSize, text); }
std::string VitrinoObject::GetZubehoer() const { return vitrino::ReadField(m_zubehoer, kZubehoerSize); }
void VitrinoObject::SetText(std::string_view text) { vitrino::CopyToField(m_text, kTextSize, text); }
std::string VitrinoObject::GetText() const { return vitrino::ReadField(m_text, kTextSize); }
void VitrinoObject::SetPicture(std::string_view fileName) { vitrino::CopyToField(m_picture, kPictureSize, fileName); }
std::string VitrinoObject::GetPicture() const { return vitrino::ReadField(m_picture, kPictureSize); }
