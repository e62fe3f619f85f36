/*
 * Checks the package file format from both ends: what PaketWriter puts into a stream, what
 * SavePaket leaves on disk and what LoadPaket accepts back. SampleTable supplies the usual content
 * and Written the expected bytes, and the fixed clock of the fixture keeps the header line
 * constant. The failure tests hold the code to leaving nothing half done: a refused table writes
 * no byte, a failed save keeps what was there, and a refused load leaves the table empty with one
 * warning.
 */
#include "interchange/PaketWriter.h"
#include "PaketEntry.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <streambuf>
#include <sys/stat.h>

namespace {

using vitrino::test::Entry;

using vitrino::test::FixedClock;
using vitrino::test::TempDir;

// Entries of every kind, appended out of section order, and one of a negative kind.
PaketTabelle SampleTable() {
    // The slots matter to the round trip test: 0 is the figure, 1 the series, 2 the category, 3
    // the negative kind and 4 the second item. Changing this content also changes the length of
    // 242 bytes on which the stream failure test relies.
    PaketTabelle table;
    PaketObject figur = Entry(7, 2, "Bademeister", 20);
    figur.Wert = 150;
    figur.SetPicture("h1.jpg");
    figur.SetZubehoer("Handtuch");
    figur.SetText("selten");
    table.Append(figur);
    PaketObject serie = Entry(20, 1, "Happy Hippos", 5);
    serie.Jahr = 1990;
    serie.Anzahl = 200;
    serie.SetPicture("hh.jpg");
    serie.SetText("Serie");
    table.Append(serie);
    PaketObject kategorie = Entry(5, 0, "Figuren Inland");
    kategorie.SetText("Notiz");
    kategorie.SetPicture("kt.jpg");
    table.Append(kategorie);
    PaketObject negative = Entry(1234, -1, "nie geschrieben");
    table.Append(negative);
    PaketObject beipack = Entry(1008, 3, "BPZ \xC4rger", 20);
    beipack.Wert = -5;
    table.Append(beipack);
    return table;
}

// The result contains the creation time, so two calls give equal bytes only while a FixedClock is
// in place.
std::string Written(const PaketTabelle& table) {
    std::ostringstream out;
    EXPECT_TRUE(vitrino::PaketWriter(table).Write(out));
    return out.str();
}

class PaketWriterTest : public ::testing::Test {
protected:
    FixedClock m_clock{{3, 4, 2026}, {9, 5}};
};

// Ids are padded to three digits, so 5 becomes 005 while 1008 stays as it is; the parent's number
// is not padded. Items keep their table order within the section, empty trailing fields keep their
// commas, and \xC4 goes out as the single byte it is. A blank line separates sections, but none
// follows the last.
TEST_F(PaketWriterTest, WritesTheLayoutByteForByte) {
    EXPECT_EQ(Written(SampleTable()), "// vitrino3.Paket - created: 03.04.2026 09:05 Uhr\r\n"
                                      "\r\n"
                                      "[Kategorie]\r\n"
                                      "005,Figuren Inland,Notiz,kt.jpg\r\n"
                                      "\r\n"
                                      "[Serien]\r\n"
                                      "020,1990,200,Happy Hippos,5,hh.jpg,Serie\r\n"
                                      "\r\n"
                                      "[Figuren]\r\n"
                                      "007,2,Bademeister,20,150,h1.jpg,Handtuch,selten\r\n"
                                      "1008,3,BPZ \xC4rger,20,-5,,,\r\n");
}

TEST_F(PaketWriterTest, WritesAnEmptyTableAsItsHeaders) {
    EXPECT_EQ(Written(PaketTabelle()),
              "// vitrino3.Paket - created: 03.04.2026 09:05 Uhr\r\n\r\n[Kategorie]\r\n\r\n"
              "[Serien]\r\n\r\n[Figuren]\r\n");
}

TEST_F(PaketWriterTest, SavedAndLoadedAgainGivesTheSameEntries) {
    TempDir directory;
    const std::string path = directory.File("vitrinodef.pak");
    const PaketTabelle saved = SampleTable();
    ASSERT_TRUE(vitrino::SavePaket(path, saved));
    PaketTabelle loaded;
    ASSERT_TRUE(vitrino::LoadPaket(path, loaded));
    // Section order: category, series, then the items; the negative kind is gone.
    const int order[] = {2, 1, 0, 4};
    // The count has to be asserted before the loop, which reads four slots. Five entries were
    // saved, and the one with Typ -1 has no section to be written to.
    ASSERT_EQ(loaded.GetCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        PaketObject want, got;
        // Loaded slot 0 is compared with saved slot 2, slot 1 with slot 1, slot 2 with slot 0 and
        // slot 3 with slot 4. Dnr is left out of the comparison because the positions differ.
        ASSERT_TRUE(saved.ReadAt(want, order[slot]));
        ASSERT_TRUE(loaded.ReadAt(got, slot));
        EXPECT_EQ(got.Nummer, want.Nummer);
        EXPECT_EQ(got.Typ, want.Typ);
        EXPECT_EQ(got.GetName(), want.GetName());
        EXPECT_EQ(got.ParentNummer, want.ParentNummer);
        EXPECT_EQ(got.GetPicture(), want.GetPicture());
        EXPECT_EQ(got.GetZubehoer(), want.GetZubehoer());
        EXPECT_EQ(got.GetText(), want.GetText());
        EXPECT_EQ(got.Wert, want.Wert);
        EXPECT_EQ(got.Jahr, want.Jahr);
        EXPECT_EQ(got.Anzahl, want.Anzahl);
    }
}

// A stream buffer that takes a number of bytes and then fails every write.
class FailingBuffer : public std::streambuf {
public:
    // No put area is set up, so each character reaches overflow and can be counted there.
    explicit FailingBuffer(std::size_t capacity) : m_capacity(capacity) {}

protected:
    int_type overflow(int_type c) override {
        // An end-of-file argument carries no character. It must report success without using up
        // capacity, and not_eof gives a value that cannot be mistaken for failure.
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        // With a capacity of 10 the counter runs from 0 to 9 for the accepted bytes, and the
        // eleventh gets eof, which makes the stream go bad.
        return m_written++ < m_capacity ? c : traits_type::eof();
    }

private:
    std::size_t m_capacity;
    std::size_t m_written = 0;
};

// Deriving from PaketWriterTest brings in the fixed clock; the parameter is the number of bytes
// the buffer accepts.
class PaketWriterFailureTest : public PaketWriterTest, public ::testing::WithParamInterface<std::size_t> {};

// The capacities stop the output in different places: 0 and 10 in the header line, 60 in the
// category heading, 150 in the series line and 241 at the final line feed. The last one shows that
// even a single lost byte has to be reported.
TEST_P(PaketWriterFailureTest, ReportsAStreamThatFails) {
    FailingBuffer buffer(GetParam());
    std::ostream out(&buffer);
    EXPECT_FALSE(vitrino::PaketWriter(SampleTable()).Write(out));
}

// The sample is 242 bytes long: every write up to its last byte can fail.
INSTANTIATE_TEST_SUITE_P(AfterBytes, PaketWriterFailureTest, ::testing::Values(0u, 10u, 60u, 150u, 241u));

// The format has no quoting: a text the reader would cut or split is never written.
struct UnwritableCase {
    // Also serves as the test's name, so it may contain only letters, digits and underscores.
    const char* what;
    PaketObject entry;
    const char* named; // the entry's line in the message
};

// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) {
    return out << c.what;
}

// Takes the entry by value, so a temporary from Entry can be given its texts and used directly in
// an initializer.
PaketObject WithTexts(PaketObject entry, const char* text, const char* zubehoer = "",
                      const char* picture = "") {
    entry.SetText(text);
    entry.SetZubehoer(zubehoer);
    entry.SetPicture(picture);
    return entry;
}

// The message continues with one line for each refused entry, so callers append "\n" before every
// name. The text is UTF-8 and has to be compared with Utf8Texts.
const std::string kRefused =
    "Das Paket wurde nicht geschrieben: Diese Einträge enthalten ein Komma, \"//\" oder "
    "einen Zeilenumbruch und würden im Paket anders gelesen, als sie geschrieben wurden:";

class UnwritableTextTest : public PaketWriterTest, public ::testing::WithParamInterface<UnwritableCase> {
protected:
    vitrino::test::RecordingMessages m_messages;
};

// The bad entry is appended behind entries that could be written, yet the stream must stay empty.
// The writer therefore has to check the whole table before its first byte. SavePaket must likewise
// leave the three old bytes of the file as they were.
TEST_P(UnwritableTextTest, RefusesWithAMessageNamingTheEntryAndWritesNothing) {
    PaketTabelle table = SampleTable();
    PaketObject entry = GetParam().entry;
    table.Append(entry);
    std::ostringstream out;
    EXPECT_FALSE(vitrino::PaketWriter(table).Write(out));
    EXPECT_EQ(out.str(), "");
    // Counted before SavePaket is called, because that call refuses the same table again.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Utf8Texts()[0], kRefused + "\n" + GetParam().named);
    EXPECT_EQ(m_messages.Styles()[0].icon, vitrino::MessageIcon::Warning);

    TempDir directory;
    const std::string path = directory.File("vitrinodef.pak");
    vitrino::test::WriteAllBytes(path, {'a', 'l', 't'});
    EXPECT_FALSE(vitrino::SavePaket(path, table));
    EXPECT_EQ(vitrino::test::ReadAllBytes(path), (std::vector<unsigned char>{'a', 'l', 't'}));
}

// Each case puts a forbidden character into one text: a comma, "//", a line feed or a carriage
// return, spread over name, note, accessories and picture. The expected names also show how kinds
// are worded: 0 is Kategorie, 1 is Serie, and both 2 and 4 are Figur.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnwritableTextTest,
    ::testing::Values(
        UnwritableCase{"comma_in_a_name", Entry(911, 2, "Fuchs, rot", 20), "Figur 911 \"Fuchs, rot\""},
        UnwritableCase{"comment_in_a_note", WithTexts(Entry(30, 0, "Kat"), "siehe http://x.de"),
                       "Kategorie 30 \"Kat\""},
        UnwritableCase{"line_feed_in_a_note", WithTexts(Entry(40, 1, "Serie", 5), "zwei\nZeilen"),
                       "Serie 40 \"Serie\""},
        UnwritableCase{"carriage_return_in_the_accessories",
                       WithTexts(Entry(41, 4, "Puzzle", 20), "", "a\rb"), "Figur 41 \"Puzzle\""},
        UnwritableCase{"comma_in_a_picture_name", WithTexts(Entry(42, 2, "Bild", 20), "", "", "a,b.jpg"),
                       "Figur 42 \"Bild\""}),
    [](const ::testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.what); });

// The figure is named before the category because it was appended first, although the file's
// sections would put categories first. Both share one message.
TEST_F(PaketWriterTest, NamesEveryRefusedEntryInTableOrder) {
    vitrino::test::RecordingMessages messages;
    PaketTabelle table = SampleTable();
    PaketObject a = Entry(911, 2, "Fuchs, rot", 20);
    table.Append(a);
    // The literal is split because a hex escape takes as many hex digits as follow it, and "fe"
    // would be read as part of \xE4.
    PaketObject b = WithTexts(Entry(6, 0,
                                    "K\xE4"
                                    "fer"),
                              "//");
    table.Append(b);
    std::ostringstream out;
    EXPECT_FALSE(vitrino::PaketWriter(table).Write(out));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Utf8Texts()[0], kRefused + "\nFigur 911 \"Fuchs, rot\"\nKategorie 6 \"Käfer\"");
}

TEST_F(PaketWriterTest, SaveIntoAMissingDirectoryFails) {
    TempDir directory;
    EXPECT_FALSE(vitrino::SavePaket(directory.File("fehlt/vitrinodef.pak"), SampleTable()));
}

TEST_F(PaketWriterTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    TempDir directory;
    const std::string path = directory.File("paket");
    std::filesystem::create_directories(path + "/besetzt"); // a non-empty directory cannot be replaced
    EXPECT_FALSE(vitrino::SavePaket(path, SampleTable()));
    EXPECT_TRUE(std::filesystem::is_directory(path + "/besetzt"));
    // The only entry left is "paket" itself; a forgotten temporary file would make the count 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(PaketWriterTest, SaveReplacesAnExistingFile) {
    TempDir directory;
    const std::string path = directory.File("vitrinodef.pak");
    // The old file is much longer than the new one, so overwriting in place without cutting it
    // would leave a tail of x bytes.
    vitrino::test::WriteAllBytes(path, std::vector<unsigned char>(5000, 'x'));
    ASSERT_TRUE(vitrino::SavePaket(path, PaketTabelle()));
    const std::string expected = Written(PaketTabelle());
    EXPECT_EQ(vitrino::test::ReadAllBytes(path),
              std::vector<unsigned char>(expected.begin(), expected.end()));
}

// Packages the reader refuses before it reads them: what cannot be read to its end, and more than a
// catalogue ever holds. The table stays empty and a message says why.
struct RefusedPaketCase {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. The file is
    // made while the test runs, inside that test's own directory.
    std::string (*make)(const TempDir& directory); // the package's path
    const char* message;                           // %s: the path
};

std::ostream& operator<<(std::ostream& out, const RefusedPaketCase& c) {
    return out << c.what;
}

// Ids run from 1 to count without repeats, so the number of lines equals the number of entries the
// table should hold.
std::string Lines(int count) {
    std::string text = "[Figuren]\r\n";
    for (int id = 1; id <= count; ++id)
        text += std::to_string(id) + ",2,F,0,0,,,\r\n";
    return text;
}

// One id on every line: the repeats are left out, but each costs a note.
std::string Repeats(int count) {
    std::string text = "[Kategorie]\n";
    for (int i = 0; i < count; ++i)
        text += "1,a\n";
    return text;
}

std::string WrittenPaket(const TempDir& directory, const std::string& text) {
    const std::string path = directory.File("paket.pak");
    vitrino::test::WriteAllBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
    return path;
}

class RefusedPaketTest : public ::testing::TestWithParam<RefusedPaketCase> {};

TEST_P(RefusedPaketTest, LeavesTheTableEmptyWithAMessage) {
    TempDir directory;
    const std::string path = GetParam().make(directory);
    vitrino::test::RecordingMessages messages;
    // Starts with a filled table, so a count of 0 proves that the load cleared it and did not
    // merely add nothing.
    PaketTabelle table = SampleTable();
    EXPECT_FALSE(vitrino::LoadPaket(path, table));
    EXPECT_EQ(table.GetCount(), 0);
    ASSERT_EQ(messages.Texts().size(), 1u);
    std::string expected = GetParam().message;
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(messages.Utf8Texts()[0], expected);
    EXPECT_EQ(messages.Styles()[0].icon, vitrino::MessageIcon::Warning);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedPaketTest,
    ::testing::Values(
        RefusedPaketCase{"fifo_without_a_writer",
                         [](const TempDir& directory) {
                             const std::string path = directory.File("fifo.pak");
                             // Opening a pipe for reading normally waits for a writer, and none
                             // ever comes here. The loader has to notice the file type without
                             // blocking, or the test hangs.
                             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                             return path;
                         },
                         "Das Paket \"%s\" ist keine gewöhnliche Datei und wird nicht gelesen."},
        RefusedPaketCase{"endless_device", [](const TempDir&) { return std::string("/dev/zero"); },
                         "Das Paket \"%s\" ist keine gewöhnliche Datei und wird nicht gelesen."},
        RefusedPaketCase{"directory", [](const TempDir& directory) { return directory.Path().string(); },
                         "Das Paket \"%s\" ist keine gewöhnliche Datei und wird nicht gelesen."},
        RefusedPaketCase{"more_than_64_mib",
                         [](const TempDir& directory) {
                             // The content is a valid package of three entries, so the size, one
                             // byte over 67,108,864, is the only ground for refusal.
                             const std::string path = WrittenPaket(directory, Lines(3));
                             std::filesystem::resize_file(path, (64u << 20) + 1); // sparse: costs no disk
                             return path;
                         },
                         "Das Paket \"%s\" ist größer als 64 MB und wird nicht gelesen."},
        RefusedPaketCase{"more_than_200000_entries",
                         [](const TempDir& directory) { return WrittenPaket(directory, Lines(200'001)); },
                         "Das Paket \"%s\" enthält mehr als 200000 Einträge und wird nicht gelesen."},
        RefusedPaketCase{"more_than_200000_lines_of_one_id",
                         [](const TempDir& directory) { return WrittenPaket(directory, Repeats(200'001)); },
                         "Das Paket \"%s\" enthält mehr als 200000 Einträge und wird nicht gelesen."}),
    [](const ::testing::TestParamInfo<RefusedPaketCase>& info) { return std::string(info.param.what); });

// The limit is inclusive: 200,000 entries load without a message, while the case above with one
// more is refused.
TEST(PaketLoad, TakesAPackageAtTheEntryLimit) {
    TempDir directory;
    vitrino::test::RecordingMessages messages;
    PaketTabelle table;
    EXPECT_TRUE(vitrino::LoadPaket(WrittenPaket(directory, Lines(200'000)), table));
    EXPECT_EQ(table.GetCount(), 200'000);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(PaketLoad, AFileThatCannotBeOpenedLeavesTheTableEmpty) {
    TempDir directory;
    PaketTabelle table = SampleTable();
    EXPECT_FALSE(vitrino::LoadPaket(directory.File("fehlt.pak"), table));
    EXPECT_EQ(table.GetCount(), 0);
    // A directory fails as well, this time with a table that is already empty.
    EXPECT_FALSE(vitrino::LoadPaket(directory.Path().string(), table));
}

} // namespace
