/*
 * Moves the version-1 records between their fields and the bytes of a slot, in the direction the
 * buffer is set to. Each Exchange runs the shared part first and then its own fields, so the order
 * of the calls is the file layout.
 */
#include "CV1Satz.h"

#include "store/CNameSatz.h"

#include <cstring>

namespace {

template <int size> void Skip(CDatenPuffer& buffer) {
    vitrino::FieldExchange exchange(buffer);
    exchange(vitrino::field::Padding<size>());
}

} // namespace

void CV1Satz::Clear() {
    CDatensatzV1::Clear();
    id = 0;
    std::memset(m_name, 0, sizeof m_name);
}

void CV1Satz::Exchange(CDatenPuffer& buffer) {
    VisitFields(*this, vitrino::FieldExchange(buffer));
}

std::string CV1Satz::GetName() const {
    return vitrino::ReadField(m_name, kNameSize);
}

void CV1KategorieSatz::Clear() {
    CV1Satz::Clear();
    std::memset(m_notiz, 0, sizeof m_notiz);
}

void CV1KategorieSatz::Exchange(CDatenPuffer& buffer) {
    CV1Satz::Exchange(buffer);
    // The shared part ends at 52, so these 12 bytes put the note at 64; 64 + 100 + 4 makes 168.
    Skip<12>(buffer);
    buffer.Bytes(m_notiz, kNotizSize);
    Skip<4>(buffer);
}

std::string CV1KategorieSatz::GetNotiz() const {
    return vitrino::ReadField(m_notiz, kNotizSize);
}

void CV1SerienSatz::Clear() {
    CV1Satz::Clear();
    SerienNr = KategorieId = Jahr = 0;
}

void CV1SerienSatz::Exchange(CDatenPuffer& buffer) {
    CV1Satz::Exchange(buffer);
    buffer.Int32(SerienNr);
    // The number at 52 ends at 56, and 8 more bytes lead to 64.
    Skip<8>(buffer);
    buffer.Int32(KategorieId);
    buffer.Int32(Jahr);
}

void CV1FigurSatz::Clear() {
    CV1Satz::Clear();
    Art = SerienId = Anzahl = Variante = 0;
    Wert = 0.0;
    std::memset(m_zubehoer, 0, sizeof m_zubehoer);
}

void CV1FigurSatz::Exchange(CDatenPuffer& buffer) {
    CV1Satz::Exchange(buffer);
    Skip<8>(buffer);
    buffer.Int32(Art);
    buffer.Int32(SerienId);
    buffer.Double(Wert);
    buffer.Int32(Anzahl);
    buffer.Bytes(m_zubehoer, kZubehoerSize);
    if (!buffer.IsStoring())
        m_zubehoer[kZubehoerSize - 1] = 0; // the old program read at most 58 characters
    buffer.Int8(Variante);
    // Nothing follows, but the record size is measured from the buffer's position: without these 4
    // bytes it would be 140, and every later slot would be read shifted.
    Skip<4>(buffer);
}

std::string CV1FigurSatz::GetZubehoer() const {
    return vitrino::ReadField(m_zubehoer, kZubehoerSize);
}
