/*
 * Checks the maintainer's tools that turn the collection into package files and renumber its ids.
 * Most tests fill the collection with AddCatalogue, collect it into a PaketTabelle and compare the
 * text PaketWriter makes of it, byte for byte. Records refer to their parent by Nummer, while the
 * package refers to it by id, so much of what is tested is that translation. The renumbering
 * changes the collection itself and is guarded by a question.
 */
#include "support/CollectionFixture.h"

#include "interchange/AdminTools.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "interchange/PaketWriter.h"

#include <cstdlib>
#include <sstream>

namespace vitrino::test {
namespace {

class AdminToolsTest : public CollectionTest {
protected:
    // Writes into memory, so that a test can compare the whole text. EXPECT is used because ASSERT
    // needs a function that returns void.
    static std::string Written(const PaketTabelle& paket) {
        std::ostringstream out;
        EXPECT_TRUE(PaketWriter(paket).Write(out));
        return out.str();
    }

    // The time is that of the fixture's fixed clock; with the real clock the comparison would fail
    // from one minute to the next.
    static constexpr const char* kHeader = "// vitrino3.Paket - created: 15.12.2026 12:00 Uhr\r\n\r\n";
};

TEST_F(AdminToolsTest, DefaultPackageResolvesParentsWhateverTheFileOrder) {
    // The series and its figure come before their category in the file.
    const VitrinoObject serie = AddCatalogue(TypSerie, "Serie", 200, 3);
    // The parent is given by its Nummer, but the row written for this figure names it by its id,
    // 200.
    VitrinoObject figur = AddCatalogue(TypFigur, "Figur", 201, serie.Nummer);
    figur.Wert = 150;
    figur.Anzahl = 2;
    figur.SetPicture("f.jpg");
    // AddCatalogue has already stored the record; the fields set since then exist only in this
    // object until Save.
    figur.Save();
    const VitrinoObject kategorie = AddCatalogue(TypKategorie, "Kategorie", 100);
    // The series was given parent 3 before that record existed. If the category got another
    // number, the test would check nothing useful.
    ASSERT_EQ(kategorie.Nummer, 3);
    AddCatalogue(TypComic, "Comic", 202, serie.Nummer);

    PaketTabelle paket;
    CollectDefaultPaket(paket);
    // The sections come in a fixed order, whatever the order of the records. In
    // "201,2,Figur,200,150" the 2 is the type, as the comic has 7 there; Anzahl is 2 as well but
    // does not appear in the row.
    EXPECT_EQ(Written(paket), std::string(kHeader) +
                                  "[Kategorie]\r\n100,Kategorie,,\r\n\r\n"
                                  "[Serien]\r\n200,0,0,Serie,100,,\r\n\r\n"
                                  "[Figuren]\r\n201,2,Figur,200,150,f.jpg,,\r\n202,7,Comic,200,0,,,\r\n");
}

TEST_F(AdminToolsTest, TestPackageHoldsItsCategorySeriesAndTheirItems) {
    const VitrinoObject k100 = AddCatalogue(TypKategorie, "K100", 100);
    AddCatalogue(TypKategorie, "K200", 200);
    const VitrinoObject s500 = AddCatalogue(TypSerie, "S500", 500, k100.Nummer);
    const VitrinoObject s600 = AddCatalogue(TypSerie, "S600", 600, k100.Nummer);
    const VitrinoObject s10300 = AddCatalogue(TypSerie, "S10300", 10300, k100.Nummer);
    AddCatalogue(TypFigur, "in 500", 501, s500.Nummer);
    AddCatalogue(TypFigur, "in 600", 601, s600.Nummer);
    AddCatalogue(TypVariante, "in 10300", 10301, s10300.Nummer);

    PaketTabelle paket;
    CollectTestPaket(paket);
    // K200 is left out, and so is S600 with its item 601, although S600 lies in K100 like the two
    // series that are taken.
    EXPECT_EQ(Written(paket), std::string(kHeader) +
                                  "[Kategorie]\r\n100,K100,,\r\n\r\n"
                                  "[Serien]\r\n500,0,0,S500,100,,\r\n10300,0,0,S10300,100,,\r\n\r\n"
                                  "[Figuren]\r\n501,2,in 500,500,0,,,\r\n10301,5,in 10300,10300,0,,,\r\n");
}

TEST_F(AdminToolsTest, WritersReportAFileThatCannotBeWritten) {
    AddCatalogue(TypKategorie, "K", 100);
    // A folder that does not exist is not created; the writer returns false.
    EXPECT_FALSE(WriteDefaultPaket(m_directory.File("fehlt/vitrinodef.pak")));
    EXPECT_FALSE(WriteTestPaket(m_directory.File("fehlt/vitrinotest.pak")));
    EXPECT_TRUE(WriteDefaultPaket(m_directory.File("paket/vitrinodef.pak")));
    PaketTabelle paket;
    ASSERT_TRUE(vitrino::LoadPaket(m_directory.File("paket/vitrinodef.pak"), paket));
    // Reading the file back proves that it holds the one category and not just that it was
    // created.
    EXPECT_EQ(paket.GetCount(), 1);
}

TEST_F(AdminToolsTest, MaintainerPackagesLiveBelowTheSourceDirectory) {
    ::setenv("VITRINO_SOURCE_DIR", "/quelle/vitrino3", 1);
    EXPECT_EQ(MaintainerPaketPath("vitrinotest.pak"), "/quelle/vitrino3/paket/vitrinotest.pak");
    ::unsetenv("VITRINO_SOURCE_DIR");
}

TEST_F(AdminToolsTest, RecalculatingIdsAsksFirstAndCancelIsTheDefault) {
    AddCatalogue(TypKategorie, "K", 7);
    // No answer is scripted, so the recorder gives the default, IDCANCEL: the result is 0 and the
    // id stays 7.
    EXPECT_EQ(RunRecalculateIds(), 0);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Utf8Texts()[0],
              "Achtung, alle IDs werden neu berechnet, nur verwenden falls noch kein Release draussen ist!");
    EXPECT_EQ(m_messages.Styles()[0].icon, MessageIcon::Question);
    EXPECT_EQ(m_messages.Styles()[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(m_messages.Styles()[0].defaultAnswer, IDCANCEL);
    EXPECT_EQ(AllObjects()[0].id, 7);

    // With OK the same call returns 1, reports "ready" and moves the category from id 7 to 100.
    m_messages.AnswerNext(IDOK);
    EXPECT_EQ(RunRecalculateIds(), 1);
    EXPECT_EQ(m_messages.Texts().back(), "ready");
    EXPECT_EQ(AllObjects()[0].id, 100);
}

} // namespace
} // namespace vitrino::test
