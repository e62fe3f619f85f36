/*
 * Starts the complete application inside the test process and checks the catalogue merge, the view
 * it opens, its tolerance of damaged files and the internet update command. The registry value
 * kRegistryUpdate decides whether a start merges the package: 1 asks for it, and the start sets it
 * back to 0. The fixture or the test therefore writes that value, and prepares any files, before
 * InitInstance runs. What one start leaves behind is found by the next start in the same test.
 */
#include "app/CVitrinoApp.h"

#include "app/BuildUpdateSource.h"
#include "res/CommandIds.h"

#include "platform/Registry.h"
#include "startup/CEinstellungsDatei.h"
#include "support/CollectionFixture.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScopedEnvironment.h"
#include "views/CHauptmenueView.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/DialogBuilder.h"

namespace vitrino::test {
namespace {

// One category 900, one series 910 that refers to it and two figures 911 and 912 that refer to the
// series: four objects, which the first test finds again in the message and in the store.
const std::string kPaket = "[Kategorie]\r\n900,Tiere,,\r\n"
                           "[Serien]\r\n910,2003,1,Waldtiere,900,,\r\n"
                           "[Figuren]\r\n911,2,Igel,910,150,,,\r\n912,2,Fuchs,910,100,,,\r\n";

// The whole start-up as the program runs it, with real message boxes answered by the test.
class VitrinoAppTest : public CollectionTest {
protected:
    VitrinoAppTest() { GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 1); }

    // Starts the program and reports what its overview shows in the category list.
    std::vector<std::string> Start(MessageBoxAnswerer& answerer) {
        char name[] = "vitrino3";
        char* argv[] = {name, nullptr};
        int argc = 1;
        CVitrinoApp application(argc, argv);
        EXPECT_TRUE(application.InitInstance());
        std::vector<std::string> categories;
        if (CMainFrame* frame = application.MainFrame()) {
            EXPECT_EQ(frame->CurrentViewNumber(), ViewNumber::Hauptmenue);
            // 1004 is the category list. If it is not found, the loop does not run and the result
            // stays empty, so a test that expects names fails on its comparison.
            auto* list = DlgItem<CObjektListe>(frame->ActiveView(), 1004);
            for (int row = 0; list && row < list->GetItemCount(); ++row)
                categories.push_back(list->GetItemText(row, 0));
            frame->close();
        }
        // Kept in the fixture so that a test can read the boxes of its latest start; each start
        // replaces those of the one before.
        m_shown = answerer.Shown();
        return categories;
    }

    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_directory.File("konfig").c_str()};
    std::vector<ShownBox> m_shown;
};

TEST_F(VitrinoAppTest, FirstStartMergesTheCatalogueAndTheNextDoesNot) {
    WritePaket(kPaket);
    MessageBoxAnswerer first;
    EXPECT_EQ(Start(first), std::vector<std::string>{"Tiere"})
        << "the overview shows what the merge inserted";
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].text.toStdString(),
              "Es wurden 1 neue Kategorie(n), 1 neue Serie(n) und 2 neue Figur(en) eingefügt.");
    EXPECT_EQ(CEinstellungsDatei().Get(settings::DataVersion), 200);
    EXPECT_EQ(GetRegistry().GetProfileInt(kRegistryProgramm, kRegistryUpdate, -1), 0);
    EXPECT_EQ(AllObjects().size(), 4u);

    // The first answerer has recorded the merge message, so a new one keeps the boxes of the
    // second start apart.
    MessageBoxAnswerer second;
    EXPECT_EQ(Start(second), std::vector<std::string>{"Tiere"});
    EXPECT_TRUE(m_shown.empty());
    EXPECT_EQ(AllObjects().size(), 4u);
}

// The maintainer opens the admin view from the command line; no menu of the collector's leads there.
TEST_F(VitrinoAppTest, TheAdminSwitchOpensTheAdminView) {
    // Turns off the merge that the constructor asked for, so that only the command line argument
    // matters.
    GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 0);
    char name[] = "vitrino3";
    char admin[] = "/Admin";
    char* argv[] = {name, admin, nullptr};
    int argc = 2;
    CVitrinoApp application(argc, argv);
    ASSERT_TRUE(application.InitInstance());
    EXPECT_EQ(application.MainFrame()->CurrentViewNumber(), ViewNumber::Admin);
    application.MainFrame()->close();
}

// A damaged package, or none, costs the merge but never the start: no message, the version is noted.
TEST_F(VitrinoAppTest, AnUnreadablePackageStartsTheProgramWithoutAMerge) {
    for (const char* paket : {"", "\x01\x02 kein Paket \xff"}) {
        SCOPED_TRACE(paket);
        // The start of the previous round has set the value to 0, so each round has to ask for the
        // merge again.
        GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 1);
        if (*paket)
            WritePaket(paket);
        MessageBoxAnswerer answerer;
        EXPECT_TRUE(Start(answerer).empty());
        EXPECT_TRUE(m_shown.empty());
        EXPECT_EQ(CEinstellungsDatei().Get(settings::DataVersion), 200);
        EXPECT_EQ(GetRegistry().GetProfileInt(kRegistryProgramm, kRegistryUpdate, -1), 0);
    }
}

// Slots the store repairs or skips never stop the overview from showing the rest.
TEST_F(VitrinoAppTest, ADamagedDataFileStillOpens) {
    AddObject(TypKategorie, "Tiere");
    AddObject(TypKategorie, "Ritter");
    // The noted data version and the cleared update value keep the merge out, so the names in the
    // list can only come from the data file.
    CEinstellungsDatei().Set(settings::DataVersion, 200);
    GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 0);
    std::vector<unsigned char> bytes = ReadAllBytes(m_dataFile);
    bytes.resize(bytes.size() + 100, 0xEE); // a torn last slot
    WriteAllBytes(m_dataFile, bytes);

    MessageBoxAnswerer answerer;
    const std::vector<std::string> categories = Start(answerer);
    // Looks for the two names instead of comparing the whole list, so an entry from the damaged
    // slot would not fail the test.
    EXPECT_NE(std::find(categories.begin(), categories.end(), "Tiere"), categories.end());
    EXPECT_NE(std::find(categories.begin(), categories.end(), "Ritter"), categories.end());
}

// A build the maintainer configured without update server and key says so and asks no host.
TEST_F(VitrinoAppTest, TheUpdateOfABuildWithoutServerSaysItIsNotSetUp) {
    // A configured build would turn to its server here, so the test applies only to the others.
    if (BuildUpdateSource().IsSetUp())
        GTEST_SKIP() << "this build is configured with an update server";
    GetRegistry().WriteProfileInt(kRegistryProgramm, kRegistryUpdate, 0);
    char name[] = "vitrino3";
    char* argv[] = {name, nullptr};
    int argc = 1;
    CVitrinoApp application(argc, argv);
    ASSERT_TRUE(application.InitInstance());
    // Created after the start, so the count of one covers the box of the command alone.
    MessageBoxAnswerer answerer;
    application.MainFrame()->RouteCommand(command::InternetUpdate);
    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].text.toStdString(),
              "Das Internetupdate ist in dieser Ausgabe des Vitrino-Manager II nicht eingerichtet. Neue "
              "Versionen installieren Sie bitte mit dem Setup-Programm, das Sie mit dem Vitrino-Manager II "
              "erhalten haben.");
    EXPECT_EQ(answerer.Shown()[0].icon, QMessageBox::Information);
    EXPECT_TRUE(application.MainFrame()->isVisible()) << "the program goes on";
    application.MainFrame()->close();
}

} // namespace
} // namespace vitrino::test
