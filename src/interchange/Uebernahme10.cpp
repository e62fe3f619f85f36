#include "Uebernahme10.h"

#include "CV1Datei.h"
#include "CV1Satz.h"
#include "DataFileLock.h"
#include "Datensicherung.h"
#include "model/CObjektDatei.h"
#include "model/NamenTabelle.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "platform/Messages.h"
#include "res/StringFormat.h"
#include "res/StringTable.h"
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

// The name table as the take-over looks names up in it: per kind (category, series, figure item) the
// first entry of each name without regard to case, as FindByName finds it, without a scan per name.
class NameLookup {
public:
    struct Found {
        std::int32_t nummer;
        std::int32_t anzahl; // the object's "Anzahl" when the table was built
    };
    enum Kind { Kategorie, Serie, Figur, kKinds };

    NameLookup() {
        if (g_namenTabelle.NeedsRebuild())
            RebuildNames();
        CNameSatz entry;
        for (int slot = 0; slot < g_namenTabelle.GetCount(); ++slot) {
            if (!g_namenTabelle.ReadAt(entry, slot) || entry.Belegt != 1)
                continue;
            const int kind = entry.Typ >= TypFigur       ? Figur
                             : entry.Typ == TypSerie     ? Serie
                             : entry.Typ == TypKategorie ? Kategorie
                                                         : -1;
            if (kind >= 0)
                m_names[kind].try_emplace(FoldedName(entry.GetName()), Found{entry.Nummer, entry.Symbol});
        }
    }

    const Found* Find(Kind kind, std::string_view name) const {
        const auto found = m_names[kind].find(FoldedName(name));
        return found == m_names[kind].end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string, Found> m_names[kKinds];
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

class ScopedOpenFile {
public:
    ScopedOpenFile() : m_open(g_objektDatei.Open() != 0) {}
    ~ScopedOpenFile() {
        if (m_open)
            g_objektDatei.Close();
    }
    ScopedOpenFile(const ScopedOpenFile&) = delete;
    ScopedOpenFile& operator=(const ScopedOpenFile&) = delete;

private:
    bool m_open;
};

// One run of the take-over over the three files, already read.
class Uebernahme {
public:
    Uebernahme(CV1Datei& kategorien, CV1Datei& serien, CV1Datei& figuren)
        : m_kategorien(kategorien), m_serien(serien), m_figuren(figuren) {}

    // false when an object could not be written: the run stops there.
    bool Run() { return TakeKategorien() && TakeSerien() && TakeFiguren(); }
    const UebernahmeErgebnis& Ergebnis() const { return m_ergebnis; }

private:
    bool TakeKategorien() {
        CV1KategorieSatz record;
        while (m_kategorien.ReadNext(record)) {
            const std::string name = CorrectedV1Name(record.GetName());
            std::int32_t nummer = 0;
            if (const NameLookup::Found* found = m_names.Find(NameLookup::Kategorie, name)) {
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
            if (const NameLookup::Found* found = m_names.Find(NameLookup::Serie, name)) {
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
            if (const NameLookup::Found* found = m_names.Find(NameLookup::Figur, name)) {
                if (found->anzahl != anzahl && !TakeCount(found->nummer, anzahl))
                    return false;
            } else if (!AddFigur(record, name, anzahl)) {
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

    bool AddFigur(const CV1FigurSatz& record, const std::string& name, std::int32_t anzahl) {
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
        object.Parent = m_serienIds.Lookup(record.SerienId);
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
    const NameLookup m_names;
    IdMap m_kategorieIds;
    IdMap m_serienIds;
    UebernahmeErgebnis m_ergebnis;
};

int Refuse(TextFormat<std::string> text, std::string_view directory) {
    ShowMessage(FormatString(text, Cp1252FromUtf8(directory)),
                {MessageIcon::Warning, MessageButtons::Ok, IDOK});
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
    return ShowMessage(LoadString(StringId::DatenuebernahmeWarnung),
                       {MessageIcon::Question, MessageButtons::OkCancel, IDCANCEL}) == IDOK;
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
        const ScopedOpenFile open;
        complete = uebernahme.Run();
    }
    RebuildTables();
    if (ergebnis)
        *ergebnis = uebernahme.Ergebnis();
    if (!complete)
        return 0;
    const UebernahmeErgebnis& done = uebernahme.Ergebnis();
    ShowMessage(
        FormatString(StringId::UebernahmeFertig, done.kategorien, done.serien, done.figuren, done.anzahlen),
        {MessageIcon::Information, MessageButtons::Ok, IDOK});
    return 1;
}

} // namespace vitrino
