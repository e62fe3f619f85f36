#include "interchange/PaketWriter.h"
#include "PaketEntry.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <streambuf>

namespace {

using vitrino::test::Entry;

using vitrino::test::FixedClock;
using vitrino::test::TempDir;

// Entries of every kind, appended out of section order, and one of a negative kind.
PaketTabelle SampleTable() {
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

std::string Written(const PaketTabelle& table) {
    std::ostringstream out;
    EXPECT_TRUE(vitrino::PaketWriter(table).Write(out));
    return out.str();
}

class PaketWriterTest : public ::testing::Test {
protected:
    FixedClock m_clock{{3, 4, 2026}, {9, 5}};
};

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
    ASSERT_EQ(loaded.GetCount(), 4);
    for (int slot = 0; slot < 4; ++slot) {
        PaketObject want, got;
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
    explicit FailingBuffer(std::size_t capacity) : m_capacity(capacity) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return m_written++ < m_capacity ? c : traits_type::eof();
    }

private:
    std::size_t m_capacity;
    std::size_t m_written = 0;
};

class PaketWriterFailureTest : public PaketWriterTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PaketWriterFailureTest, ReportsAStreamThatFails) {
    FailingBuffer buffer(GetParam());
    std::ostream out(&buffer);
    EXPECT_FALSE(vitrino::PaketWriter(SampleTable()).Write(out));
}

// The sample is 242 bytes long: every write up to its last byte can fail.
INSTANTIATE_TEST_SUITE_P(AfterBytes, PaketWriterFailureTest, ::testing::Values(0u, 10u, 60u, 150u, 241u));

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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()), {}), 1);
}

TEST_F(PaketWriterTest, SaveReplacesAnExistingFile) {
    TempDir directory;
    const std::string path = directory.File("vitrinodef.pak");
    vitrino::test::WriteAllBytes(path, std::vector<unsigned char>(5000, 'x'));
    ASSERT_TRUE(vitrino::SavePaket(path, PaketTabelle()));
    const std::string expected = Written(PaketTabelle());
    EXPECT_EQ(vitrino::test::ReadAllBytes(path),
              std::vector<unsigned char>(expected.begin(), expected.end()));
}

TEST(PaketLoad, AFileThatCannotBeOpenedLeavesTheTableEmpty) {
    TempDir directory;
    PaketTabelle table = SampleTable();
    EXPECT_FALSE(vitrino::LoadPaket(directory.File("fehlt.pak"), table));
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_FALSE(vitrino::LoadPaket(directory.Path().string(), table));
}

} // namespace
