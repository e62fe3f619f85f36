/*
 * Builds a catalogue package in memory and saves it in one go, parents ahead of their children.
 * One entry object is refilled for each record, and parents are named by catalogue id, which is
 * computed from the counts.
 */
#include "SyntheticPaket.h"

#include "interchange/PaketTabelle.h"
#include "interchange/PaketWriter.h"

#include <string>

namespace vitrino::bench {

bool WriteSyntheticPaket(const std::string& path, const PaketShape& shape) {
    PaketTabelle paket;
    PaketObject entry;
    // Only fills the shared entry with the common fields; the caller sets the rest and then hands
    // it to paket.Append.
    auto append = [&](std::int32_t nummer, std::int32_t typ, const std::string& name, std::int32_t parent) {
        entry.Clear();
        entry.Nummer = nummer;
        entry.Typ = typ;
        entry.SetName(name);
        entry.ParentNummer = parent;
    };
    for (int c = 0; c < shape.categories; ++c) {
        append((c + 1) * 100, 0, "Kategorie " + std::to_string(c + 1), 0);
        entry.SetPicture("kt_" + std::to_string(c + 1) + ".jpg");
        paket.Append(entry);
    }
    auto serienId = [&](int s) { return (shape.categories + s + 1) * 100; };
    for (int s = 0; s < shape.series; ++s) {
        append(serienId(s), 1, "Serie " + std::to_string(s + 1), (s % shape.categories + 1) * 100);
        entry.Jahr = 1981 + s % 40;
        entry.Anzahl = s % 12 + 1;
        paket.Append(entry);
    }
    for (int i = 0; i < shape.items; ++i) {
        const int series = i % shape.series;
        // With the default shape, item 1,000 falls to series 0 again and gets 2100 + 1 + 1 = 2102.
        // The remainder needs at least one series.
        append(serienId(series) + i / shape.series + 1, i % 5 == 4 ? 5 : 2, "Figur " + std::to_string(i + 1),
               serienId(series));
        entry.Wert = 50 + i % 900;
        entry.SetPicture("fig_" + std::to_string(i + 1) + ".jpg");
        entry.SetZubehoer("Zubehoer");
        paket.Append(entry);
    }
    return SavePaket(path, paket);
}

} // namespace vitrino::bench
