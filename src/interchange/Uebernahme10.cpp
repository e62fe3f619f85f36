#include "Uebernahme10.h"

#include "CV1Datei.h"
#include "CV1Satz.h"
#include "DataFileLock.h"
#include "Datensicherung.h"
#include "model/CObjektDatei.h"
#include "model/ChangeHistory.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "res/MessageStyles.h"
#include "store/CNameSatz.h"
#include "store/CNummernTabelle.h"
#include "text/CaseFold.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace vitrino {
namespace {

struct NameCorrection {
    std::string_view v1Name;
    std::string_view name;
};

// Names the version-1 program spelt otherwise (Windows-1252; all plain ASCII).
constexpr NameCorrection kNameCorrections[] = {
    {"Figuren Inland", "Figuren Deutschland"},
    {"Puzzle Inland", "Puzzle Deutschland"},
    {"Dapsy Dino Famlily", "Dapsy Dino Family"},
    {"Tao Tao sitzt", "Tao Tao steht"},
    {"Tao Tao  sitzt, rechter Arm hoch", "Tao Tao sitzt - rechter Arm oben"},
    {"Galadriel, Herrin der Elben", "Galadriel - Herrin der Elben"},
    {"Cabertop", "Cybertop"},
};

constexpr int kMaxNameLength = CNameSatz::kNameSize - 1;
constexpr std::int32_t kMaxCount = 32'767; // "Anzahl" and "Jahr" are 16-bit in the slot

std::int32_t SixteenBit(std::int32_t value) {
    return std::clamp(value, 0, kMaxCount);
}

// Euros to whole cents; what no cent amount can be (not a number, negative, too large) is 0.
std::int32_t Cents(double euros) {
    const double cents = std::round(euros * 100.0);
    return std::isfinite(cents) && cents >= 0.0 && cents <= double{INT32_MAX}
               ? static_cast<std::int32_t>(cents)
               : 0;
}

std::string FoldedName(std::string_view name) {
    std::string folded(name);
    std::ranges::transform(folded, folded.begin(), FoldCase);
    return folded;
}

// What the data file holds, as the take-over looks it up: categories and series by name without
// regard to case (the first in file order), figure items by the name of their series and their own,
// so that a figure of one series never takes the count of a namesake in another. Series are told
// apart by name alone, as they are found, so that a second take-over of the same files finds every
// figure of a series that the first one added, also where two series share a name. A version-1
// series may hold one name twice: the n-th of them is the n-th such figure of the data file. A
// version-1 figure without a series is found by its name alone, among all figure items.
class DataFileLookup {
public:
    struct Found {
        std::int32_t nummer;
        std::int32_t anzahl; // the object's "Anzahl" when the data file was read
    };

    // Reads the data file; false when the pass ended before its end: what it missed would be added
    // a second time.
    bool Read() {
        VitrinoObject object;
        m_figuren.reserve(static_cast<std::size_t>(object.CountSlots())); // no rehash while filling
        while (object.LoadNext(false)) {
            const Found found{object.Nummer, object.Anzahl};
            std::string name = FoldedName(object.GetName());
            if (object.IsFigureItem()) {
                const Figure figure{object.Parent, found};
                if (const auto [namesakes, first] = m_figuren.try_emplace(std::move(name), figure); !first)
                    namesakes->second.more.push_back(figure);
                continue;
            }
            m_parentNames.try_emplace(object.Nummer, name);
            (object.Typ == TypKategorie ? m_kategorien : m_serien).try_emplace(std::move(name), found);
        }
        return g_objektDatei.LastPassComplete();
    }

    const Found* FindKategorie(std::string_view name) const { return Find(m_kategorien, name); }
    const Found* FindSerie(std::string_view name) const { return Find(m_serien, name); }
    // A series the take-over added, for the figures to find it by its number.
    void AddedSerie(std::int32_t nummer, std::string_view name) {
        m_parentNames.try_emplace(nummer, FoldedName(name));
    }
    // The figure item of the series (0: none) that the next version-1 figure of this name stands for.
    const Found* TakeFigur(std::int32_t serie, std::string_view name) {
        const auto namesakes = m_figuren.find(FoldedName(name));
        if (namesakes == m_figuren.end())
            return nullptr;
        if (serie == 0)
            return &namesakes->second.first.found;
        const std::string& serieName = ParentName(serie);
        Figure* figure = namesakes->second.FirstUntaken(
            [&](const Figure& candidate) { return ParentName(candidate.parent) == serieName; });
        return figure ? &figure->found : nullptr;
    }

private:
    using ByName = std::unordered_map<std::string, Found>;
    struct Figure {
        std::int32_t parent;
        Found found;
        bool taken = false; // claimed by a version-1 figure
    };
    // The figure items of one name in file order; the first kept inline, as most names are unique.
    struct Namesakes {
        explicit Namesakes(const Figure& figure) : first(figure) {}

        Figure first;
        std::vector<Figure> more;

        template <typename Matches> Figure* FirstUntaken(Matches matches) {
            Figure* found = !first.taken && matches(first) ? &first : nullptr;
            for (auto next = more.begin(); !found && next != more.end(); ++next)
                if (!next->taken && matches(*next))
                    found = &*next;
            if (found)
                found->taken = true;
            return found;
        }
    };

    static const Found* Find(const ByName& names, std::string_view name) {
        const auto found = names.find(FoldedName(name));
        return found == names.end() ? nullptr : &found->second;
    }
    const std::string& ParentName(std::int32_t nummer) const {
        static const std::string kNone;
        const auto name = m_parentNames.find(nummer);
        return name == m_parentNames.end() ? kNone : name->second;
    }

    ByName m_kategorien;
    ByName m_serien;
    std::unordered_map<std::int32_t, std::string> m_parentNames; // "Nummer" -> folded name
    std::unordered_map<std::string, Namesakes> m_figuren;        // folded name -> its figure items
};

// Version-1 id → "Nummer" in the data file: "Nummer" holds the id, "Extern" the object's "Nummer";
// the first entry of an id counts.
class IdMap {
public:
    void Add(std::int32_t v1Id, std::int32_t nummer) {
        CNummerSatz entry;
        entry.Nummer = v1Id;
        entry.Extern = nummer;
        m_table.Append(entry);
    }
    std::int32_t Lookup(std::int32_t v1Id) const {
        CNummerSatz entry;
        return m_table.FindByNummer(v1Id, &entry) ? entry.Extern : 0;
    }

private:
    CNummernTabelle m_table{CNummernTabelle::Lookup::ByNummer, CNummernTabelle::Numbers::Spread};
};

// One run of the take-over over the three files, already read.
class Uebernahme {
public:
    Uebernahme(CV1Datei& kategorien, CV1Datei& serien, CV1Datei& figuren)
        : m_kategorien(kategorien), m_serien(serien), m_figuren(figuren) {}

    // Reads what the data file holds; false when it could not be read to its end.
    bool ReadDataFile() { return m_dataFile.Read(); }
    // false when an object could not be written: the run stops there.
    bool Run() { return TakeKategorien() && TakeSerien() && TakeFiguren(); }
    const UebernahmeErgebnis& Ergebnis() const { return m_ergebnis; }

private:
    bool TakeKategorien() {
        CV1KategorieSatz record;
        while (m_kategorien.ReadNext(record)) {
            const std::string name = CorrectedV1Name(record.GetName());
            std::int32_t nummer = 0;
            if (const DataFileLookup::Found* found = m_dataFile.FindKategorie(name)) {
                nummer = found->nummer;
            } else {
                VitrinoObject object;
                object.Typ = TypKategorie;
                object.SetName(name);
                object.SetText(record.GetNotiz());
                if (!object.Add())
                    return false;
                nummer = object.Nummer;
                ++m_ergebnis.kategorien;
            }
            m_kategorieIds.Add(record.id, nummer);
        }
        return true;
    }

    bool TakeSerien() {
        CV1SerienSatz record;
        while (m_serien.ReadNext(record)) {
            const std::string name = CorrectedV1Name(record.GetName());
            std::int32_t nummer = 0;
            if (const DataFileLookup::Found* found = m_dataFile.FindSerie(name)) {
                nummer = found->nummer;
            } else {
                VitrinoObject object;
                object.Typ = TypSerie;
                object.SetName(name);
                object.Anzahl = SixteenBit(record.SerienNr);
                object.Jahr = SixteenBit(record.Jahr);
                object.Parent = m_kategorieIds.Lookup(record.KategorieId);
                if (!object.Add())
                    return false;
                nummer = object.Nummer;
                m_dataFile.AddedSerie(nummer, name);
                ++m_ergebnis.serien;
            }
            m_serienIds.Add(record.id, nummer);
        }
        return true;
    }

    bool TakeFiguren() {
        CV1FigurSatz record;
        while (m_figuren.ReadNext(record)) {
            const std::string name = CorrectedV1Name(record.GetName());
            const std::int32_t anzahl = SixteenBit(record.Anzahl);
            // Among figure items only: a figure named like its series must not count the series.
            const std::int32_t serie = m_serienIds.Lookup(record.SerienId);
            if (const DataFileLookup::Found* found = m_dataFile.TakeFigur(serie, name)) {
                if (found->anzahl != anzahl && !TakeCount(found->nummer, anzahl))
                    return false;
            } else if (!AddFigur(record, name, anzahl, serie)) {
                return false;
            }
        }
        return true;
    }

    bool TakeCount(std::int32_t nummer, std::int32_t anzahl) {
        VitrinoObject object;
        if (!object.LoadByNummer(nummer))
            return true; // gone since the name table was built: nothing to count
        object.Anzahl = anzahl;
        if (!object.Save())
            return false;
        ++m_ergebnis.anzahlen;
        return true;
    }

    bool AddFigur(const CV1FigurSatz& record, const std::string& name, std::int32_t anzahl,
                  std::int32_t serie) {
        VitrinoObject object;
        object.SetName(name);
        if (record.Variante != 0) {
            object.Typ = TypVariante;
        } else if (record.Art == CV1FigurSatz::kArtBeipackzettel) {
            object.Typ = TypBeipackzettel;
        } else {
            object.Typ = TypFigur;
            object.SerienFigur = 1;
        }
        object.Anzahl = anzahl;
        object.Parent = serie;
        object.SetZubehoer(record.GetZubehoer());
        object.Wert = Cents(record.Wert);
        if (!object.Add())
            return false;
        ++m_ergebnis.figuren;
        return true;
    }

    CV1Datei& m_kategorien;
    CV1Datei& m_serien;
    CV1Datei& m_figuren;
    DataFileLookup m_dataFile;
    IdMap m_kategorieIds;
    IdMap m_serienIds;
    UebernahmeErgebnis m_ergebnis;
};

void ShowErgebnis(MessageText<int, int, int, int> text, const UebernahmeErgebnis& done) {
    ShowMessage(text, done.kategorien, done.serien, done.figuren, done.anzahlen);
}

int Refuse(MessageText<std::string> text, std::string_view directory) {
    ShowMessage(text, Cp1252FromUtf8(directory));
    return 0;
}

} // namespace

std::string CorrectedV1Name(std::string_view name) {
    const auto correction = std::ranges::find_if(kNameCorrections, [&](const NameCorrection& entry) {
        return EqualsIgnoringCase(entry.v1Name, name);
    });
    std::string corrected(correction == std::end(kNameCorrections) ? name : correction->name);
    if (corrected.size() > kMaxNameLength)
        corrected.resize(kMaxNameLength);
    return corrected;
}

bool ConfirmDatenuebernahme() {
    return ShowMessage(StringId::DatenuebernahmeWarnung) == IDOK;
}

int Datenuebernahme(std::string_view directory, UebernahmeErgebnis* ergebnis) {
    MergeLock lock; // no merge or restore may fill or replace the data file meanwhile
    if (!LockDataFile(lock, StringId::UebernahmeDatendateiBelegt))
        return 0;
    const std::string v1Directory = WithTrailingSeparator(directory);
    std::error_code error;
    if (!std::filesystem::is_directory(v1Directory, error))
        return Refuse(StringId::UebernahmeVerzeichnisFehlt, directory);

    CV1KategorieSatz kategorie;
    CV1SerienSatz serie;
    CV1FigurSatz figur;
    CV1Datei kategorien(v1Directory, "kateg.dat", kategorie, CV1KategorieSatz::kPrototypeBufferSize);
    CV1Datei serien(v1Directory, "serien.dat", serie, CV1SerienSatz::kPrototypeBufferSize);
    CV1Datei figuren(v1Directory, "figuren.dat", figur, CV1FigurSatz::kPrototypeBufferSize);
    if (!kategorien.Exists() && !serien.Exists() && !figuren.Exists())
        return Refuse(StringId::UebernahmeKeineDaten, directory);
    if (!kategorien.Load() || !serien.Load() || !figuren.Load() || !MakeSafetyCopy())
        return 0;

    Uebernahme uebernahme(kategorien, serien, figuren);
    bool complete = false;
    {
        const CDatenDatei::ScopedOpen open(g_objektDatei);
        if (!uebernahme.ReadDataFile()) {
            ShowMessage(StringId::DatendateiNichtGanzGelesen);
            return 0;
        }
        complete = uebernahme.Run();
    }
    RebuildTables();
    // The way back from here is the safety copy: steps from before would be taken back under the
    // take-over's objects.
    History().Clear();
    const UebernahmeErgebnis& done = uebernahme.Ergebnis();
    if (ergebnis)
        *ergebnis = done;
    if (!complete) {
        ShowErgebnis(StringId::UebernahmeAbgebrochen, done);
        return 0;
    }
    ShowErgebnis(StringId::UebernahmeFertig, done);
    return 1;
}

} // namespace vitrino
