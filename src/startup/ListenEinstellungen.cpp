/*
 * Carries the list options between the settings file and a ListenOptionen. Writing is split in
 * two, so that storing the selection leaves the stored X options alone and the other way round.
 */
#include "ListenEinstellungen.h"

#include "CEinstellungsDatei.h"
#include "platform/Clock.h"

namespace vitrino {

ListenOptionen ReadListenOptionen() {
    const CEinstellungsDatei file;
    ListenOptionen optionen;
    optionen.art = file.Get(settings::ListenTyp);
    optionen.kategorie = StartKategorie(file.Get(settings::ListenKategorie));
    optionen.vonJahr = file.Get(settings::ListenAnfang);
    const int bis = file.Get(settings::ListenBis);
    // The 0 is resolved at each read, so callers get a real year here.
    optionen.bisJahr = bis == 0 ? Today().year : bis;
    optionen.varianten = file.Get(settings::ListenVarianten) != 0;
    optionen.anzahlAlsX = file.Get(settings::ListenAnzahlX) != 0;
    optionen.doppeltAlsX = file.Get(settings::ListenDoppeltX) != 0;
    return optionen;
}

void WriteListenAuswahl(const ListenOptionen& optionen) {
    const CEinstellungsDatei file;
    file.Set(settings::ListenTyp, optionen.art);
    file.Set(settings::ListenKategorie, optionen.kategorie);
    file.Set(settings::ListenAnfang, optionen.vonJahr);
    // A year picked by hand is stored as 0 too if it is the current one: 2024 chosen in 2024 reads
    // as 2025 a year later.
    file.Set(settings::ListenBis, optionen.bisJahr == Today().year ? 0 : optionen.bisJahr);
    file.Set(settings::ListenVarianten, optionen.varianten ? 1 : 0);
}

void WriteListenXOptionen(const ListenOptionen& optionen) {
    const CEinstellungsDatei file;
    file.Set(settings::ListenAnzahlX, optionen.anzahlAlsX ? 1 : 0);
    file.Set(settings::ListenDoppeltX, optionen.doppeltAlsX ? 1 : 0);
}

} // namespace vitrino
