/*
 * Tests the takeover of old version-1 files into the data file. A builder lays out the three old
 * files byte by byte, Datenuebernahme runs on their directory, and the data file is then read back
 * and compared as readable text or as raw bytes. Table cases cover matching, correction and
 * damaged input; separate tests cover repeated runs, interrupted reads, blocked writes, refused
 * directories and the confirmation box. In each of them the data file has to be filled before the
 * takeover runs, and byte snapshots are taken in between, because unchanged bytes are the proof
 * that a refused or repeated run wrote nothing.
 */
#include "support/CollectionFixture.h"

#include "interchange/Uebernahme10.h"
#include "model/NamenTabelle.h"
#include "model/RebuildTables.h"
#include "store/CNameSatz.h"
#include "support/EarlyPassEnd.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// Version-1 files written byte by byte at the offsets of the old program's layout, so that a fault
// in the record classes shows.
class V1Files {
public:
    // Slot sizes in bytes. The last field written ends inside each slot: the category note covers
    // 64 to 163 of 168, the year of a series 68 to 71 of 72, the variante byte of a figure sits at
    // 139 of 144.
    static constexpr int kKategorieSize = 168;
    static constexpr int kSerienSize = 72;
    static constexpr int kFigurSize = 144;

    // Defaults let a case name just the fields it is about. A serienId of 0 means no series, and
    // wert is a fraction such as 0.29, while the data file holds whole hundredths (29).
    struct Figur {
        std::int32_t id = 0;
        std::string name;
        std::int32_t serienId = 0;
        double wert = 0.0;
        std::int32_t anzahl = 0;
        std::int32_t art = 0;
        std::int8_t variante = 0;
        std::string zubehoer = "";
    };

    void Kategorie(std::int32_t id, const std::string& name, const std::string& notiz = "") {
        Bytes& slot = NewSlot(m_kategorien, kKategorieSize, id, name);
        PutInt(slot, 52, 77); // the unread integers
        PutText(slot, 64, notiz, 100);
    }
    void Serie(std::int32_t id, const std::string& name, std::int32_t nummer, std::int32_t kategorieId,
               std::int32_t jahr) {
        Bytes& slot = NewSlot(m_serien, kSerienSize, id, name);
        PutInt(slot, 52, nummer);
        // Neither this 88 nor the 77 of a category occurs in an expected result, so a reader that
        // takes an integer from the wrong offset fails the comparison.
        PutInt(slot, 56, 88);
        PutInt(slot, 64, kategorieId);
        PutInt(slot, 68, jahr);
    }
    void AddFigur(const Figur& figur) {
        Bytes& slot = NewSlot(m_figuren, kFigurSize, figur.id, figur.name);
        PutInt(slot, 60, figur.art);
        PutInt(slot, 64, figur.serienId);
        // Offset 68 is not a multiple of 8, so the double is copied as bytes instead of being
        // stored through a pointer. It fills 68 to 75, right up to the count at 76.
        std::memcpy(slot.data() + 68, &figur.wert, sizeof figur.wert);
        PutInt(slot, 76, figur.anzahl);
        // The 59 bytes end at 138, directly before the variante byte. A longer limit would let a
        // long text run into it.
        PutText(slot, 80, figur.zubehoer, 59);
        // The cast keeps the bit pattern: a variante of -1 is stored as 0xFF.
        slot[139] = static_cast<unsigned char>(figur.variante);
    }
    // The last slot written, to spoil it.
    Bytes& LastFigur() { return m_figuren.back(); }
    Bytes& LastKategorie() { return m_kategorien.back(); }
    // Leaves 72 of 144 bytes, so the slot ends in the middle of wert although id, name and series
    // are complete. Call it after the last AddFigur: slots are written back to back, and one that
    // followed would start 72 bytes too early.
    void CutLastFigurShort() { m_figuren.back().resize(kFigurSize / 2); }
    // Takes the name as WriteTo spells it, for example "kateg.dat". The file is then not created
    // at all, whereas a kind without slots still yields an empty file.
    void LeaveOut(const std::string& fileName) { m_missing.push_back(fileName); }

    void WriteTo(const fs::path& directory) const {
        Write(directory, "kateg.dat", m_kategorien);
        Write(directory, "serien.dat", m_serien);
        Write(directory, "figuren.dat", m_figuren);
    }

private:
    // Writes the lowest byte first, whatever the host's order: 1995 is 0x7CB and becomes CB 07 00
    // 00. Going through the unsigned type gives negative values their two's complement bytes, so
    // -2 becomes FE FF FF FF.
    static void PutInt(Bytes& slot, int offset, std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            slot.at(std::size_t(offset + i)) =
                static_cast<unsigned char>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    // Windows-1252 from UTF-8; fills the field without a terminator when the text is as long.
    static void PutText(Bytes& slot, int offset, const std::string& utf8, int size) {
        const std::string text = Cp1252FromUtf8(utf8);
        // The length is counted after the conversion, where an umlaut is one byte and not two.
        // Unlike PutInt this copy has no bounds check, so offset plus size must lie within the
        // slot.
        std::memcpy(slot.data() + offset, text.data(), std::min<std::size_t>(text.size(), std::size_t(size)));
    }
    // Writes the head that the three kinds share: state byte 1 for a slot in use, the zero-based
    // position in the file at 4, the id at 8 and the name at 12. The rest stays zero. The
    // reference is valid until the next slot is added to the same vector, which may move its
    // elements.
    static Bytes& NewSlot(std::vector<Bytes>& file, int size, std::int32_t id, const std::string& name) {
        Bytes& slot = file.emplace_back(std::size_t(size), 0);
        slot[0] = 1;
        slot[1] = 0xAB; // padding the old program may have left
        PutInt(slot, 4, static_cast<std::int32_t>(file.size() - 1));
        PutInt(slot, 8, id);
        PutText(slot, 12, name, 40);
        return slot;
    }
    void Write(const fs::path& directory, const std::string& name, const std::vector<Bytes>& slots) const {
        if (std::ranges::find(m_missing, name) != m_missing.end())
            return;
        Bytes bytes;
        for (const Bytes& slot : slots)
            bytes.insert(bytes.end(), slot.begin(), slot.end());
        WriteAllBytes((directory / name).string(), bytes);
    }

    std::vector<Bytes> m_kategorien;
    std::vector<Bytes> m_serien;
    std::vector<Bytes> m_figuren;
    std::vector<std::string> m_missing;
};

// An object of the data file as the cases describe it (texts in UTF-8, the parent by its name).
struct Objekt {
    // In the cases 0 is a category, 1 a series and 2 a figure. A version-1 figure with art 2
    // becomes 3, or 5 if its variante is -1 as well.
    int typ = 0;
    std::string name;
    std::string parent = "";
    std::int32_t anzahl = 0;
    std::int32_t jahr = 0;
    std::int32_t wert = 0;
    std::int32_t serienFigur = 0;
    std::string zubehoer = "";
    std::string text = "";

    // Puts every field into one line, so that a failed comparison prints readable objects and a
    // wrong value in any field shows.
    std::string Describe() const {
        return "Typ " + std::to_string(typ) + " \"" + name + "\" in \"" + parent + "\" Anzahl " +
               std::to_string(anzahl) + " Jahr " + std::to_string(jahr) + " Wert " + std::to_string(wert) +
               " SerienFigur " + std::to_string(serienFigur) + " Zubehoer \"" + zubehoer + "\" Text \"" +
               text + "\"";
    }
};

struct TakeoverCase {
    const char* what;
    std::vector<Objekt> before; // the data file's objects, parents before their children
    // Fills the builder. A plain function pointer is enough because the lambdas in the table
    // capture nothing.
    void (*v1)(V1Files&);
    std::vector<Objekt> after; // every object afterwards, in file order
    // The expected counters. Those a case leaves out are zero and are checked as such.
    UebernahmeErgebnis ergebnis;
};

// GoogleTest finds this overload through the namespace of the type and prints the description for
// a failed case instead of the raw bytes of the struct.
void PrintTo(const TakeoverCase& c, std::ostream* os) {
    *os << c.what;
}

class Uebernahme10Test : public CollectionTest {
protected:
    // Adds the objects in the given order and remembers the number each one received, so that
    // children can name their parent. It returns void because ASSERT_TRUE needs that; a failed Add
    // leaves this method but not the calling test.
    void Fill(const std::vector<Objekt>& objects) {
        std::map<std::string, std::int32_t> nummern;
        for (const Objekt& wanted : objects) {
            VitrinoObject object;
            object.Typ = wanted.typ;
            object.SetName(Cp1252FromUtf8(wanted.name));
            // The call to at throws for a parent that has not been added yet, which is why parents
            // come first. If two objects share a name, children listed afterwards go to the later
            // one.
            object.Parent = wanted.parent.empty() ? 0 : nummern.at(wanted.parent);
            object.Anzahl = wanted.anzahl;
            object.Jahr = wanted.jahr;
            object.Wert = wanted.wert;
            object.SerienFigur = wanted.serienFigur;
            object.SetZubehoer(Cp1252FromUtf8(wanted.zubehoer));
            object.SetText(Cp1252FromUtf8(wanted.text));
            ASSERT_TRUE(object.Add());
            nummern[wanted.name] = object.Nummer;
        }
        // Add was called on the objects directly, so the tables are built once at the end, from
        // the complete set.
        RebuildTables();
    }

    static std::vector<std::string> Described(const std::vector<Objekt>& objects) {
        std::vector<std::string> texts;
        for (const Objekt& object : objects)
            texts.push_back(object.Describe());
        return texts;
    }

    // Reads the data file back in file order and in the form of Described. The names are collected
    // in a first pass, so a parent is found even if it stands behind its child.
    static std::vector<std::string> DataFile() {
        std::map<std::int32_t, std::string> names;
        const std::vector<VitrinoObject> objects = AllObjects();
        for (const VitrinoObject& object : objects)
            names[object.Nummer] = Utf8FromCp1252(object.GetName());
        std::vector<std::string> texts;
        for (const VitrinoObject& object : objects)
            texts.push_back(Objekt{object.Typ, Utf8FromCp1252(object.GetName()),
                                   object.Parent == 0 ? "" : names[object.Parent], object.Anzahl, object.Jahr,
                                   object.Wert, object.SerienFigur, Utf8FromCp1252(object.GetZubehoer()),
                                   Utf8FromCp1252(object.GetText())}
                                .Describe());
        return texts;
    }

    // Every file of the version-1 directory with its bytes.
    std::map<std::string, Bytes> V1Directory() const {
        // A directory iterator promises no order. The map sorts by file name, which makes two
        // snapshots comparable and also reveals a file that was added or removed.
        std::map<std::string, Bytes> files;
        for (const fs::directory_entry& file : fs::directory_iterator(m_v1.Path()))
            files[file.path().filename().string()] = ReadAllBytes(file.path().string());
        return files;
    }

    std::string V1() const { return m_v1.Path().string(); }

    // Kept apart from the collection's own directory, so that anything the takeover leaves among
    // the old files is noticed.
    TempDir m_v1;
};

const TakeoverCase kCases[] = {
    {"a corrected category name finds the existing category",
     {{.typ = 0, .name = "Figuren Deutschland"}},
     [](V1Files& v1) {
         v1.Kategorie(1, "Figuren Inland");
         // Category id 1 leads to the existing object under its corrected name. The series must
         // land there, and no category is counted.
         v1.Serie(10, "Happy Hippos", 3, 1, 1995);
     },
     {{.typ = 0, .name = "Figuren Deutschland"},
      {.typ = 1, .name = "Happy Hippos", .parent = "Figuren Deutschland", .anzahl = 3, .jahr = 1995}},
     {.serien = 1}},
    {"a series named in capitals is the existing series",
     {{.typ = 0, .name = "Kat"}, {.typ = 1, .name = "Happy Hippos", .parent = "Kat", .anzahl = 3}},
     [](V1Files& v1) {
         // The existing series keeps its count of 3 and its empty year; 9 and 2000 are dropped.
         // Its old id 10 must still lead to it, or the figure below would have no parent.
         v1.Serie(10, "HAPPY HIPPOS", 9, 0, 2000);
         v1.AddFigur({.id = 100, .name = "Hippo", .serienId = 10, .anzahl = 1});
     },
     {{.typ = 0, .name = "Kat"},
      {.typ = 1, .name = "Happy Hippos", .parent = "Kat", .anzahl = 3},
      {.typ = 2, .name = "Hippo", .parent = "Happy Hippos", .anzahl = 1, .serienFigur = 1}},
     {.figuren = 1}},
    {"figure kinds, values and accessories",
     {},
     [](V1Files& v1) {
         v1.Kategorie(1, "Kat", "Notiz der Kategorie");
         v1.Serie(10, "Serie", 2, 1, 1999);
         // 0.29 times 100 is slightly below 29 in binary floating point, so cutting off the
         // fraction would give 28. The expected 29 requires rounding.
         v1.AddFigur(
             {.id = 100, .name = "Figur", .serienId = 10, .wert = 0.29, .anzahl = 2, .zubehoer = "Schwert"});
         // 1.005 is stored slightly below its decimal value, so 100.4999 rounds to 100 and not to
         // 101.
         v1.AddFigur({.id = 101, .name = "Zettel", .serienId = 10, .wert = 1.005, .art = 2});
         v1.AddFigur({.id = 102, .name = "Variante", .serienId = 10, .wert = 12.5, .art = 2, .variante = -1});
     },
     {{.typ = 0, .name = "Kat", .text = "Notiz der Kategorie"},
      {.typ = 1, .name = "Serie", .parent = "Kat", .anzahl = 2, .jahr = 1999},
      {.typ = 2,
       .name = "Figur",
       .parent = "Serie",
       .anzahl = 2,
       .wert = 29,
       .serienFigur = 1,
       .zubehoer = "Schwert"},
      {.typ = 3, .name = "Zettel", .parent = "Serie", .wert = 100},
      {.typ = 5, .name = "Variante", .parent = "Serie", .wert = 1250}},
     {.kategorien = 1, .serien = 1, .figuren = 3}},
    {"a figure named like a series leaves the series alone",
     {{.typ = 0, .name = "Kat"}, {.typ = 1, .name = "Hippos", .parent = "Kat", .anzahl = 4}},
     [](V1Files& v1) { v1.AddFigur({.id = 100, .name = "hippos", .serienId = 99, .anzahl = 1}); },
     {{.typ = 0, .name = "Kat"},
      {.typ = 1, .name = "Hippos", .parent = "Kat", .anzahl = 4},
      {.typ = 2, .name = "hippos", .anzahl = 1, .serienFigur = 1}},
     {.figuren = 1}},
    {"a figure the data file holds gets the count and nothing else",
     {{.typ = 1, .name = "Serie"},
      {.typ = 2, .name = "Hippo", .parent = "Serie", .anzahl = 0, .wert = 150, .zubehoer = "alt"},
      {.typ = 2, .name = "Gleich", .parent = "Serie", .anzahl = 2}},
     [](V1Files& v1) {
         // Found despite the small initial and the missing series id. The count goes from 0 to 3,
         // while the value 150 and the accessory "alt" stay.
         v1.AddFigur({.id = 100, .name = "hippo", .wert = 9.99, .anzahl = 3, .zubehoer = "neu"});
         // The count is already 2, so nothing changes and anzahlen stays at 1 for the whole case.
         v1.AddFigur({.id = 101, .name = "Gleich", .anzahl = 2});
     },
     {{.typ = 1, .name = "Serie"},
      {.typ = 2, .name = "Hippo", .parent = "Serie", .anzahl = 3, .wert = 150, .zubehoer = "alt"},
      {.typ = 2, .name = "Gleich", .parent = "Serie", .anzahl = 2}},
     {.anzahlen = 1}},
    {"two categories of one name are both added, the first id counts",
     {},
     [](V1Files& v1) {
         v1.Kategorie(1, "Neu", "erste");
         v1.Kategorie(1, "Neu", "zweite");
         v1.Serie(10, "Serie", 1, 1, 2001);
     },
     {{.typ = 0, .name = "Neu", .text = "erste"},
      {.typ = 0, .name = "Neu", .text = "zweite"},
      {.typ = 1, .name = "Serie", .parent = "Neu", .anzahl = 1, .jahr = 2001}},
     {.kategorien = 2, .serien = 1}},
    {"names are corrected without regard to case and cut to 39 characters",
     {},
     [](V1Files& v1) {
         v1.Kategorie(1, "CABERTOP");
         // The name has 41 characters. PutText keeps 40 and so leaves no terminator in the field;
         // the takeover keeps 39, which ends the name in "bele".
         v1.Kategorie(2, "Ein Name, der alle vierzig Zeichen belegt");
         v1.AddFigur({.id = 100, .name = "tao tao  sitzt, rechter arm hoch"});
         // Becomes "Tao Tao steht", whereas the longer name above keeps its "sitzt": the
         // correction depends on the whole name, not on how it begins.
         v1.AddFigur({.id = 101, .name = "Tao Tao sitzt"});
     },
     {{.typ = 0, .name = "Cybertop"},
      {.typ = 0, .name = "Ein Name, der alle vierzig Zeichen bele"},
      {.typ = 2, .name = "Tao Tao sitzt - rechter Arm oben", .serienFigur = 1},
      {.typ = 2, .name = "Tao Tao steht", .serienFigur = 1}},
     {.kategorien = 2, .figuren = 2}},
    {"damaged slots are passed over, damaged values kept in range",
     {},
     [](V1Files& v1) {
         v1.Kategorie(1, "Frei");
         // State 0 and state 7 are both passed over; in these cases just slots with state 1 are
         // taken.
         v1.LastKategorie()[0] = 0;
         v1.Kategorie(2, "Kaputt");
         v1.LastKategorie()[0] = 7;
         // 59 characters fill the field to its end without a terminator, and 58 of them arrive.
         v1.AddFigur({.id = 100, .name = "Lang", .zubehoer = std::string(59, 'z')});
         // A value that is not a number becomes 0, and the count of 100000 is limited to 32767,
         // the largest signed 16-bit number. The negative value and count of the next figure
         // become 0.
         v1.AddFigur({.id = 101,
                      .name = "Viele",
                      .wert = std::numeric_limits<double>::quiet_NaN(),
                      .anzahl = 100000});
         v1.AddFigur({.id = 102, .name = "Negativ", .wert = -3.0, .anzahl = -2});
         v1.AddFigur({.id = 103, .name = "Abgeschnitten", .anzahl = 1});
         v1.CutLastFigurShort();
     },
     {{.typ = 2, .name = "Lang", .serienFigur = 1, .zubehoer = std::string(58, 'z')},
      {.typ = 2, .name = "Viele", .anzahl = 32767, .serienFigur = 1},
      {.typ = 2, .name = "Negativ", .serienFigur = 1}},
     {.figuren = 3}},
    {"missing files count as empty",
     {},
     [](V1Files& v1) {
         v1.Serie(10, "Serie", 1, 0, 2001);
         v1.AddFigur({.id = 100, .name = "Ohne Serie", .serienId = 10});
         // The builder holds the series, but its file is not written. Id 10 is therefore unknown,
         // and the figure is added without a parent instead of being dropped.
         v1.LeaveOut("kateg.dat");
         v1.LeaveOut("serien.dat");
     },
     {{.typ = 2, .name = "Ohne Serie", .serienFigur = 1}},
     {.figuren = 1}},
};

class TakeoverCaseTest : public Uebernahme10Test, public ::testing::WithParamInterface<TakeoverCase> {};

TEST_P(TakeoverCaseTest, GivesTheExpectedDataFile) {
    const TakeoverCase& c = GetParam();
    Fill(c.before);
    V1Files v1;
    c.v1(v1);
    v1.WriteTo(m_v1.Path());
    // Both snapshots must be taken before the takeover: one to show that the old directory stays
    // as it was, the other to compare with the backup copy.
    const auto v1Files = V1Directory();
    const Bytes previous = ReadAllBytes(m_dataFile);

    UebernahmeErgebnis ergebnis;
    EXPECT_EQ(Datenuebernahme(V1(), &ergebnis), 1);

    EXPECT_EQ(DataFile(), Described(c.after));
    EXPECT_EQ(ergebnis.kategorien, c.ergebnis.kategorien);
    EXPECT_EQ(ergebnis.serien, c.ergebnis.serien);
    EXPECT_EQ(ergebnis.figuren, c.ergebnis.figuren);
    EXPECT_EQ(ergebnis.anzahlen, c.ergebnis.anzahlen);
    EXPECT_EQ(V1Directory(), v1Files) << "the version-1 directory is only read";
    // Cases that begin without objects have no earlier content a backup could be compared with.
    if (!previous.empty()) {
        EXPECT_EQ(ReadAllBytes(m_directory.File("daten/vitrino-sicherheitskopie.dat")), previous);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TakeoverCaseTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.what;
    // GoogleTest accepts no spaces or commas in test names, and the names must differ. Two
    // descriptions that differ in punctuation alone would collide here. The cast is needed because
    // isalnum is undefined for negative char values.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

TEST_F(Uebernahme10Test, ReportsWhatItTookOver) {
    V1Files v1;
    v1.Kategorie(1, "Kat");
    v1.Serie(10, "Serie", 1, 1, 2001);
    v1.AddFigur({.id = 100, .name = "Figur", .serienId = 10, .anzahl = 1});
    v1.WriteTo(m_v1.Path());

    // The trailing slash must be accepted. No result pointer is passed, so the counts are checked
    // through the message.
    ASSERT_EQ(Datenuebernahme(V1() + "/"), 1);
    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{"Die Datenübernahme ist beendet: 1 Kategorie(n), 1 Serie(n) und 1 Figur(en) "
                                 "wurden neu angelegt, bei 0 Figur(en) wurde die Anzahl übernommen."});
    CNameSatz entry;
    EXPECT_TRUE(FindByName("Figur", entry, TypFigur)) << "the name table is rebuilt";
}

TEST_F(Uebernahme10Test, TakingOverTwiceAddsNothingTheSecondTime) {
    Fill({{.typ = 0, .name = "Kat"}, {.typ = 1, .name = "Serie", .parent = "Kat"}});
    V1Files v1;
    v1.Kategorie(1, "Kat");
    v1.Kategorie(2, "Neue Kategorie");
    v1.Serie(10, "Serie", 1, 1, 2001);
    v1.Serie(20, "Neue Serie", 1, 2, 2002);
    v1.AddFigur({.id = 100, .name = "Figur", .serienId = 10, .anzahl = 2});
    v1.AddFigur({.id = 101, .name = "Zettel", .serienId = 20, .art = 2});
    v1.WriteTo(m_v1.Path());
    ASSERT_EQ(Datenuebernahme(V1()), 1);
    const std::vector<std::string> once = DataFile();

    UebernahmeErgebnis again;
    ASSERT_EQ(Datenuebernahme(V1(), &again), 1);

    EXPECT_EQ(DataFile(), once);
    // The sum is zero just when each counter is, as they count upwards from zero.
    EXPECT_EQ(again.kategorien + again.serien + again.figuren + again.anzahlen, 0);
}

// Figures are told apart by their series: a namesake in another series keeps its own count, and so
// does a second figure of one name in one series.
TEST_F(Uebernahme10Test, TakingOverAgainChangesNothingWhereFiguresShareAName) {
    V1Files v1;
    v1.Kategorie(1, "Kat");
    v1.Serie(10, "Hunde", 1, 1, 2001);
    v1.Serie(20, "Katzen", 2, 1, 2001);
    v1.AddFigur({.id = 100, .name = "Hund", .serienId = 10, .anzahl = 1});
    v1.AddFigur({.id = 101, .name = "Hund", .serienId = 20, .anzahl = 3});
    v1.AddFigur({.id = 102, .name = "Bello", .serienId = 10, .anzahl = 2});
    // Differs from the figure before it in case alone and has the same series. It must become an
    // object of its own on the first run; later runs must pair both in order, or the counts 2 and
    // 0 would overwrite each other.
    v1.AddFigur({.id = 103, .name = "bello", .serienId = 10, .anzahl = 0});
    v1.WriteTo(m_v1.Path());
    ASSERT_EQ(Datenuebernahme(V1()), 1);
    const Bytes once = ReadAllBytes(m_dataFile);
    EXPECT_EQ(DataFile(),
              Described({{.typ = 0, .name = "Kat"},
                         {.typ = 1, .name = "Hunde", .parent = "Kat", .anzahl = 1, .jahr = 2001},
                         {.typ = 1, .name = "Katzen", .parent = "Kat", .anzahl = 2, .jahr = 2001},
                         {.typ = 2, .name = "Hund", .parent = "Hunde", .anzahl = 1, .serienFigur = 1},
                         {.typ = 2, .name = "Hund", .parent = "Katzen", .anzahl = 3, .serienFigur = 1},
                         {.typ = 2, .name = "Bello", .parent = "Hunde", .anzahl = 2, .serienFigur = 1},
                         {.typ = 2, .name = "bello", .parent = "Hunde", .anzahl = 0, .serienFigur = 1}}));

    // The third run catches a change that the second would merely prepare. Comparing bytes is
    // stricter than comparing descriptions, as it covers the whole record.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        UebernahmeErgebnis again;
        ASSERT_EQ(Datenuebernahme(V1(), &again), 1);
        EXPECT_EQ(ReadAllBytes(m_dataFile), once);
        EXPECT_EQ(again.kategorien + again.serien + again.figuren + again.anzahlen, 0);
    }
}

class TakeoverAfterEarlyPassEnd : public Uebernahme10Test,
                                  public ::testing::WithParamInterface<EarlyPassEnd::Cause> {};

// The figures the pass did not see would all be added a second time.
TEST_P(TakeoverAfterEarlyPassEnd, AddsNothingAndSaysSo) {
    std::vector<Objekt> objects{{.typ = 0, .name = "Kat"}, {.typ = 1, .name = "Serie", .parent = "Kat"}};
    V1Files v1;
    v1.Kategorie(1, "Kat");
    v1.Serie(10, "Serie", 1, 1, 2001);
    // 900 figures make the data file reach past the first block, which the size check below
    // confirms before the pass is cut short. All of them are in both places, so a complete pass
    // would find nothing to add.
    for (int item = 0; item < 900; ++item) {
        const std::string name = "Figur " + std::to_string(item);
        objects.push_back({.typ = 2, .name = name, .parent = "Serie", .anzahl = 1, .serienFigur = 1});
        v1.AddFigur({.id = 100 + item, .name = name, .serienId = 10, .anzahl = 1});
    }
    Fill(objects);
    v1.WriteTo(m_v1.Path());
    const Bytes before = ReadAllBytes(m_dataFile);
    ASSERT_GT(static_cast<std::int64_t>(before.size()),
              EarlyPassEnd::SecondBlock(VitrinoObject::kRecordSize));
    // Fill has just built a complete table. Without this mark the takeover could use it and would
    // not depend on the pass that is cut short.
    g_namenTabelle.SetNeedsRebuild(true); // as in a process of its own

    {
        // The disturbance lasts as long as this object, so the block ends before the file is read
        // again for the comparison.
        const EarlyPassEnd cut(GetParam(), m_dataFile, VitrinoObject::kRecordSize);
        EXPECT_EQ(Datenuebernahme(V1()), 0);
    }
    EXPECT_EQ(ReadAllBytes(m_dataFile), before);
    ASSERT_FALSE(m_messages.Texts().empty());
    EXPECT_EQ(m_messages.Utf8Texts().back(),
              "Die Datendatei konnte nicht vollständig gelesen werden. Damit nichts doppelt angelegt wird, "
              "wurde nichts eingefügt; bitte versuchen Sie es später noch einmal.");
}

INSTANTIATE_TEST_SUITE_P(Causes, TakeoverAfterEarlyPassEnd,
                         ::testing::Values(EarlyPassEnd::Cause::ReadError,
                                           EarlyPassEnd::Cause::LockedByOtherProcess),
                         ::testing::PrintToStringParamName());

// Another program holds the data file's appends beyond the store's patience.
TEST_F(Uebernahme10Test, AnAppendHeldUpByAnotherProcessStopsWithAMessage) {
    Fill({{.typ = 0, .name = "Kat"}});
    V1Files v1;
    v1.Kategorie(1, "Kat");
    v1.Serie(10, "Serie", 1, 1, 2001);
    v1.WriteTo(m_v1.Path());
    const Bytes before = ReadAllBytes(m_dataFile);

    // Held until the end of the test. The category already exists, so the series is the first
    // object to be appended, and all counts in the message are still 0.
    const OtherProcessLock appends(m_dataFile, kAppendLockByte, 1);
    EXPECT_EQ(Datenuebernahme(V1()), 0);
    EXPECT_EQ(ReadAllBytes(m_dataFile), before);
    EXPECT_EQ(
        m_messages.Utf8Texts(),
        std::vector<std::string>{
            "Die Datenübernahme wurde abgebrochen: Die Datendatei konnte nicht geschrieben werden (sie ist "
            "von einem anderen Programm belegt oder nicht beschreibbar). Bis dahin wurden 0 Kategorie(n), 0 "
            "Serie(n) und 0 Figur(en) neu angelegt, bei 0 Figur(en) wurde die Anzahl übernommen."});
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Warning);
}

// A sparse file of 2 GiB: refused before a byte of it is read.
TEST_F(Uebernahme10Test, AVersion1FileOfAnImplausibleSizeIsRefused) {
    Fill({{.typ = 0, .name = "Kat"}});
    V1Files v1;
    v1.Kategorie(1, "Neu");
    v1.WriteTo(m_v1.Path());
    // WriteTo has created the file empty, and resize_file needs an existing one. The unsigned
    // 64-bit type matters: 2 shifted by 30 is 2147483648, one more than a 32-bit int can hold.
    fs::resize_file(m_v1.Path() / "figuren.dat", std::uintmax_t{2} << 30);
    const Bytes before = ReadAllBytes(m_dataFile);

    EXPECT_EQ(Datenuebernahme(V1()), 0);
    // kateg.dat is valid and holds a new category, yet it must not be added: one refused file
    // stops the takeover before anything is written.
    EXPECT_EQ(ReadAllBytes(m_dataFile), before);
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die Datei \"" + V1() +
                                       "/figuren.dat\" ist größer als 64 MB und kann keine Datei des "
                                       "Vitrino-Managers sein. Es wurden keine Daten übernommen."});
}

TEST_F(Uebernahme10Test, ADirectoryWithoutVersion1DataChangesNothing) {
    Fill({{.typ = 0, .name = "Kat"}});
    const Bytes dataFile = ReadAllBytes(m_dataFile);
    fs::create_directories(m_v1.Path() / "leer");
    struct Case {
        std::string directory;
        std::string message;
    };
    const Case cases[] = {
        {V1() + "/fehlt",
         "Das Verzeichnis \"" + V1() + "/fehlt\" gibt es nicht. Es wurden keine Daten übernommen."},
        {V1() + "/leer", "Im Verzeichnis \"" + V1() +
                             "/leer\" liegen keine Daten des Vitrino-Managers (kateg.dat, "
                             "serien.dat, figuren.dat). Es wurden keine Daten übernommen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.directory);
        // Messages accumulate over the loop, and each round expects exactly one.
        m_messages.Clear();
        EXPECT_EQ(Datenuebernahme(c.directory), 0);
        EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(ReadAllBytes(m_dataFile), dataFile);
        EXPECT_FALSE(fs::exists(m_v1.Path() / "fehlt"));
        EXPECT_TRUE(fs::is_empty(m_v1.Path() / "leer"));
    }
}

TEST_F(Uebernahme10Test, AskFirstWithCancelAsTheDefault) {
    // No answer has been set here, so the box yields its default, which must count as a refusal.
    // The styles and text checked below at index 0 belong to this first box.
    EXPECT_FALSE(ConfirmDatenuebernahme());
    m_messages.AnswerNext(IDOK);
    EXPECT_TRUE(ConfirmDatenuebernahme());
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Question);
    EXPECT_EQ(m_messages.Styles().at(0).buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(m_messages.Utf8Texts().at(0).starts_with("Achtung, wenn Sie fortfahren"));
}

} // namespace
} // namespace vitrino::test
