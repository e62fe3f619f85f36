/*
 * Generates the data file for benchmarks and reads a file plainly for comparison. Records go out
 * in slot order, categories first, then series, then items, each laid out by the record's own
 * Exchange. Because a number is its slot plus one, a parent's number is computed from the counts
 * instead of being looked up, which ties the order of the three loops to the parent formulas.
 */
#include "SyntheticCollection.h"

#include "model/VitrinoObject.h"
#include "store/CDatenPuffer.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace vitrino::bench {

void WriteSyntheticObjectFile(const std::string& path, const CollectionShape& shape) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    UnboundVitrinoObject object;
    int slot = 0;
    auto put = [&](UnboundVitrinoObject& record) {
        record.Belegt = 1;
        record.Dnr = slot;
        record.Nummer = slot + 1;
        record.Extern = slot + 1;
        CDatenPuffer buffer(VitrinoObject::kRecordSize, CDatenPuffer::Store);
        record.Exchange(buffer);
        out.write(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetPosition());
        ++slot;
    };
    char name[64];
    for (int c = 0; c < shape.categories; ++c) {
        object.Clear();
        object.Typ = TypKategorie;
        std::snprintf(name, sizeof name, "Kategorie %d", c + 1);
        object.SetName(name);
        object.id = (c + 1) * 100;
        put(object);
    }
    const int firstSeries = shape.categories;
    for (int s = 0; s < shape.series; ++s) {
        object.Clear();
        object.Typ = TypSerie;
        // Parent holds a Nummer, not a catalogue id: with 20 categories, s = 20 wraps round to
        // category number 1.
        object.Parent = shape.categories > 0 ? s % shape.categories + 1 : 0;
        std::snprintf(name, sizeof name, "Serie %d", s + 1);
        object.SetName(name);
        object.Jahr = 1981 + s % 40;
        object.Anzahl = s % 12 + 1;
        object.id = (shape.categories + s + 1) * 100;
        if (shape.seriesPictures) {
            std::snprintf(name, sizeof name, "serie%d.jpg", s + 1);
            object.SetPicture(name);
        }
        put(object);
    }
    for (int i = 0; i < shape.items; ++i) {
        object.Clear();
        object.Typ = i % 5 == 4 ? TypVariante : TypFigur;
        object.SerienFigur = object.Typ == TypFigur ? 1 : 0;
        const int series = shape.series > 0 ? i % shape.series : 0;
        // The series follow the categories in the file, so with 20 categories the first series
        // sits in slot 20 and has number 21.
        object.Parent = shape.series > 0 ? firstSeries + series + 1 : 0;
        std::snprintf(name, sizeof name, "Figur %d", i + 1);
        object.SetName(name);
        object.Anzahl = (i + shape.countOffset) % 4;
        object.Wert = 50 + i % 900;
        // Item 5,000 of the default shape is the second of series 0 and gets 21 * 100 + 1 + 1 =
        // 2102. Ids stay distinct up to 99 items per series; a hundredth would take the next
        // series' id.
        object.id = (shape.categories + series + 1) * 100 + i / (shape.series > 0 ? shape.series : 1) + 1;
        object.SetPicture("figur.jpg");
        put(object);
    }
}

long long PlainRead(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return 0;
    std::vector<char> block(262'144);
    long long total = 0;
    std::size_t got = 0;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0)
        total += static_cast<long long>(got) + block[0];
    std::fclose(file);
    return total;
}

} // namespace vitrino::bench
