#include "DemoCatalogue.h"

#include "DemoWords.h"
#include "interchange/PaketTabelle.h"
#include "model/VitrinoObject.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace vitrino::demo {
namespace {

constexpr int kFirstYear = 1985;
// The picture page takes no longer file names.
constexpr int kMaxPictureName = 30;
constexpr int kLastYear = 2025;

// Ids by level: categories 1 to 99, series 101 to 999, an item its series' id times 100 plus its
// place in the series, so every id is unique and tells where its entry belongs.
constexpr int kFirstSeriesId = 101;
constexpr int ItemId(int seriesId, int place) {
    return seriesId * 100 + place;
}

// A fixed mixing of two numbers (from the "splitmix" generator): the demo's choices depend on ids
// alone, the same on every machine.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b) {
    std::uint64_t z = (std::uint64_t{a} << 32 | b) + 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(z ^ (z >> 31));
}

int Pick(int id, int salt, int count) {
    return static_cast<int>(Mix(static_cast<std::uint32_t>(id), static_cast<std::uint32_t>(salt)) %
                            static_cast<std::uint32_t>(count));
}

// A UTF-8 text as the field takes it, or an error when it would be cut.
std::string Fitting(std::string_view utf8, int fieldSize) {
    std::string cp1252 = Cp1252FromUtf8(utf8);
    if (static_cast<int>(cp1252.size()) >= fieldSize)
        throw std::length_error("zu lang für sein Feld: " + std::string(utf8));
    return cp1252;
}

std::string Joined(std::string_view a, std::string_view b) {
    return std::string(a) + " " + std::string(b);
}

PaketObject Entry(int typ, int id, std::string_view name, int parentId) {
    PaketObject entry;
    entry.Typ = typ;
    entry.Nummer = id;
    entry.ParentNummer = parentId;
    entry.SetName(Fitting(name, CNameSatz::kNameSize));
    entry.SetPicture(Fitting(PictureNameFor(typ, id), kMaxPictureName + 1));
    return entry;
}

// Appends the entries of one series' items, numbering them from 1 in the order they come.
class SeriesItems {
public:
    SeriesItems(PaketTabelle& table, int seriesId, int year)
        : m_table(table), m_seriesId(seriesId), m_age(kLastYear - year) {}

    int SeriesId() const { return m_seriesId; }
    // Older series are worth more: the value grows by perYear cents for every year of age.
    int Value(int base, int perYear, int spread) const {
        return base + m_age * perYear + Pick(NextId(), 1, spread) * 5;
    }

    void Add(int typ, std::string_view name, int wert, std::string_view zubehoer = {},
             std::string_view note = {}) {
        PaketObject item = Entry(typ, NextId(), name, m_seriesId);
        item.Wert = wert;
        item.SetZubehoer(Fitting(zubehoer, PaketObject::kZubehoerSize));
        item.SetText(Fitting(note, PaketObject::kTextSize));
        m_table.Append(item);
        ++m_count;
    }

    // A note for about every fifth item of the kinds collectors remark on.
    std::string_view NoteFor() const {
        const auto notes = ItemNotes();
        return Pick(NextId(), 2, 5) == 0
                   ? notes[static_cast<std::size_t>(Pick(NextId(), 3, int(notes.size())))]
                   : std::string_view{};
    }

    int NextId() const { return ItemId(m_seriesId, m_count + 1); }

private:
    PaketTabelle& m_table;
    int m_seriesId;
    int m_age;
    int m_count = 0;
};

template <class T> const T& Nth(std::span<const T> list, int index) {
    return list[static_cast<std::size_t>(index % static_cast<int>(list.size()))];
}

// Figures, a leaflet ("BPZ") for each, and colour variants of some of them; returns the series note.
std::string AddFigures(SeriesItems& items, std::string_view character) {
    const int id = items.SeriesId();
    const int figures = 8 + Pick(id, 10, 5);
    const int variants = 6 + Pick(id, 11, 3);
    const int firstActivity = Pick(id, 12, static_cast<int>(Activities().size()));
    std::vector<std::string> names;
    std::vector<int> values;
    // Step 7 is prime to the number of activities: no figure of a series repeats another.
    auto activity = [&](int figure) { return Nth(Activities(), firstActivity + figure * 7); };
    for (int figure = 0; figure < figures; ++figure) {
        names.push_back(Joined(character, activity(figure).what));
        values.push_back(items.Value(40, 12, 30));
        items.Add(TypFigur, names.back(), values.back(), activity(figure).accessory, items.NoteFor());
    }
    for (int figure = 0; figure < figures; ++figure)
        items.Add(TypBeipackzettel, Joined("BPZ", names[std::size_t(figure)]), items.Value(10, 3, 10));
    for (int variant = 0; variant < variants; ++variant) {
        const int figure = variant * figures / variants;
        const std::string_view colour = Nth(VariantColours(), Pick(items.NextId(), 13, 100));
        items.Add(TypVariante, names[std::size_t(figure)] + " (" + std::string(colour) + ")",
                  values[std::size_t(figure)] * 2 + 150, activity(figure).accessory, items.NoteFor());
    }
    return std::to_string(figures) + " Figuren mit Beipackzetteln und " + std::to_string(variants) +
           " Varianten";
}

// Kits, an assembly instruction for each.
std::string AddKits(SeriesItems& items) {
    const int id = items.SeriesId();
    const int kits = 10 + Pick(id, 20, 3);
    const int firstKit = Pick(id, 21, static_cast<int>(Kits().size()));
    // Step 3 is prime to the number of kits: no kit of a series repeats another.
    auto kit = [&](int k) { return Nth(Kits(), firstKit + k * 3); };
    for (int k = 0; k < kits; ++k) {
        const bool stickers = Pick(items.NextId(), 22, 3) == 0;
        items.Add(TypFigur, kit(k), items.Value(50, 10, 20), stickers ? "Aufkleberbogen" : "",
                  items.NoteFor());
    }
    for (int k = 0; k < kits; ++k)
        items.Add(TypAufbauanleitung, Joined("Bauanleitung", kit(k)), items.Value(10, 4, 8));
    return std::to_string(kits) + " Bausätze mit Bauanleitung";
}

// Puzzles of four or six pieces, one item per piece.
std::string AddPuzzles(SeriesItems& items) {
    const int id = items.SeriesId();
    const int puzzles = 5;
    const int pieces = Pick(id, 30, 2) == 0 ? 4 : 6;
    const int firstMotif = Pick(id, 31, static_cast<int>(PuzzleMotifs().size()));
    for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
        // Step 5 is prime to the number of motifs: no motif of a series repeats another.
        const std::string_view motif = Nth(PuzzleMotifs(), firstMotif + puzzle * 5);
        for (int piece = 1; piece <= pieces; ++piece)
            items.Add(TypPuzzel,
                      std::string(motif) + " Teil " + std::to_string(piece) + " von " +
                          std::to_string(pieces),
                      items.Value(20, 6, 10));
    }
    return std::to_string(puzzles) + " Puzzles zu je " + std::to_string(pieces) + " Teilen";
}

std::string AddComics(SeriesItems& items) {
    const int id = items.SeriesId();
    const int comics = 10 + Pick(id, 40, 3);
    const int firstEpisode = Pick(id, 41, static_cast<int>(ComicEpisodes().size()));
    for (int comic = 0; comic < comics; ++comic) {
        // Step 7 is prime to the number of episodes: no episode of a series repeats another.
        const std::string_view episode = Nth(ComicEpisodes(), firstEpisode + comic * 7);
        items.Add(TypComic, "Heft " + std::to_string(comic + 1) + ": " + std::string(episode),
                  items.Value(30, 8, 10));
    }
    return std::to_string(comics) + " Hefte";
}

std::string AddItems(SeriesItems& items, SeriesKind kind, const SeriesWords& words) {
    switch (kind) {
    case SeriesKind::Figures:
        return AddFigures(items, words.character);
    case SeriesKind::Kits:
        return AddKits(items);
    case SeriesKind::Puzzles:
        return AddPuzzles(items);
    case SeriesKind::Comics:
        return AddComics(items);
    }
    return {};
}

} // namespace

std::string PictureNameFor(int typ, int id) {
    static constexpr const char* kPrefixes[] = {"kat", "ser", "fig", "bpz", "anl", "var", "puz", "com"};
    char name[32];
    std::snprintf(name, sizeof name, typ < TypFigur ? "%s_%03d.jpg" : "%s_%05d.jpg",
                  kPrefixes[std::clamp(typ, 0, int{TypComic})], id);
    return name;
}

void BuildDemoCatalogue(PaketTabelle& table) {
    int seriesId = kFirstSeriesId;
    int categoryId = 1;
    for (const CategoryWords& category : Categories()) {
        PaketObject kategorie = Entry(TypKategorie, categoryId, category.name, 0);
        kategorie.SetText(Fitting(category.note, PaketObject::kTextSize));
        table.Append(kategorie);
        const int count = static_cast<int>(category.series.size());
        for (int place = 0; place < count; ++place, ++seriesId) {
            // The series of a category span the years evenly, each category a little apart.
            const int year =
                std::min(kLastYear, kFirstYear + (place * (kLastYear - kFirstYear) + categoryId) /
                                                     std::max(1, count - 1));
            const SeriesWords& words = category.series[static_cast<std::size_t>(place)];
            PaketObject serie = Entry(TypSerie, seriesId, words.name, categoryId);
            serie.Jahr = year;
            serie.Anzahl = place + 1;
            table.Append(serie);
            // The series' note counts its items, known once they are in.
            SeriesItems items(table, seriesId, year);
            serie.SetText(Fitting(AddItems(items, category.kind, words), PaketObject::kTextSize));
            table.WriteAt(serie);
        }
        ++categoryId;
    }
}

} // namespace vitrino::demo
