#include "VitrinoObject.h"

#include "CObjektDatei.h"
#include "store/CDatenPuffer.h"
#include "store/CFeldAustausch.h"

#include <cstring>

void VitrinoObject::Clear() {
    CNameSatz::Clear();
    id = Parent = SerienFigur = Same = Wert = Anzahl = Jahr = 0;
    std::memset(m_zubehoer, 0, sizeof m_zubehoer);
    std::memset(m_text, 0, sizeof m_text);
    std::memset(m_picture, 0, sizeof m_picture);
    std::memset(m_reserve, 0, sizeof m_reserve);
    Created.SetToday();
}

void VitrinoObject::Exchange(CDatenPuffer& buffer) {
    CNameSatz::Exchange(buffer);
    buffer.Int32(id);
    buffer.Int32(Parent);
    buffer.FlagByte(SerienFigur);
    buffer.Int32(Same);
    buffer.Int32(Wert);
    buffer.Int16(Anzahl);
    buffer.Int16(Jahr);
    buffer.Bytes(m_zubehoer, kZubehoerSize);
    buffer.Bytes(m_text, kTextSize);
    buffer.Bytes(m_picture, kPictureSize);
    buffer.Date(Created);
    buffer.Bytes(m_reserve, kReserveSize);
}

void VitrinoObject::DescribeFields(CFeldAustausch& fields) const {
    CNameSatz::DescribeFields(fields);
    fields.LongField("id", id);
    fields.LongField("Parent", Parent);
    fields.FlagField("SerienFigur", SerienFigur);
    fields.LongField("Same", Same);
    fields.LongField("Wert", Wert);
    fields.IntField("Anzahl", Anzahl);
    fields.IntField("Jahr", Jahr);
    fields.TextField("Zubehoer", m_zubehoer, kZubehoerSize);
    fields.TextField("Text", m_text, kTextSize);
    fields.TextField("Picture", m_picture, kPictureSize);
    fields.DateField("Created", Created);
    fields.TextField("Reserve", reinterpret_cast<const char*>(m_reserve), kReserveSize);
}

CDatenDatei* VitrinoObject::GetFile() const { return &g_objektDatei; }

void VitrinoObject::SetZubehoer(std::string_view text) { vitrino::CopyToField(m_zubehoer, kZubehoerSize, text); }
std::string VitrinoObject::GetZubehoer() const { return vitrino::ReadField(m_zubehoer, kZubehoerSize); }
void VitrinoObject::SetText(std::string_view text) { vitrino::CopyToField(m_text, kTextSize, text); }
std::string VitrinoObject::GetText() const { return vitrino::ReadField(m_text, kTextSize); }
void VitrinoObject::SetPicture(std::string_view fileName) { vitrino::CopyToField(m_picture, kPictureSize, fileName); }
std::string VitrinoObject::GetPicture() const { return vitrino::ReadField(m_picture, kPictureSize); }
