/*
 * Drives the maintainer's view through the frame's commands and compares the list, the stored
 * records and the written packages. The list shows slots rather than objects, so a deleted record
 * keeps its row and only its "Belegt" cell changes. Answers and edits are queued before a command
 * runs, because the command asks for them while it is running.
 */
#include "views/CAdminView.h"

#include "controls/CReportListCtrl.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "model/RebuildTables.h"
#include "res/CommandIds.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedObjectEditor.h"
#include "support/ViewFixture.h"
#include "views/CMainFrame.h"
#include "views/DialogBuilder.h"
#include "views/ViewFactory.h"

#include <QCoreApplication>

#include <filesystem>

namespace vitrino::test {
namespace {

// A category with a series and its figure in slots 0 to 2, a freed slot 3, and the maintainer's source
// directory in a temporary folder.
class AdminViewTest : public ViewTest {
protected:
    AdminViewTest() {
        m_category = AddObject(TypKategorie, "Wichtel");
        m_series = AddObject(TypSerie, "Waldwichtel", m_category.Nummer);
        m_figure = AddObject(TypFigur, "Pilz", m_series.Nummer);
        // Adding and deleting a fourth object leaves a free slot behind the three used ones.
        VitrinoObject freed = AddObject(TypFigur, "Weg");
        EXPECT_TRUE(freed.Delete(-1));
        for (VitrinoObject* object : {&m_category, &m_series, &m_figure}) {
            // Known ids of 100 plus Nummer let the recalculation test tell an untouched id from a
            // new one.
            object->id = 100 + object->Nummer;
            EXPECT_TRUE(object->Save());
        }
        // The package commands write into this subdirectory of the source directory.
        std::filesystem::create_directories(m_source.Path() / "paket");
        RebuildTables();
        EXPECT_TRUE(m_frame.SetView(ViewNumber::Admin, -1));
    }

    // Looked up anew on each call, so it follows the active view; use it only while the admin view
    // is shown.
    CReportListCtrl& List() const { return *DlgItem<CReportListCtrl>(m_frame.ActiveView(), 1001); }
    // Finds the column by its title, which keeps the tests independent of column order. An unknown
    // title records a failure and yields an empty string, so the test runs on.
    std::string Cell(int row, const char* column) const {
        for (int c = 0; c < List().GetColumnCount(); ++c)
            if (List().GetColumnTitle(c) == column)
                return List().GetItemText(row, c);
        ADD_FAILURE() << "no column " << column;
        return {};
    }

    // Has to stay before m_sourceVariable, whose initialiser reads this path; members are built in
    // order of declaration.
    TempDir m_source;
    ScopedEnvironment m_sourceVariable{"VITRINO_SOURCE_DIR", m_source.Path().c_str()};
    ScriptedObjectEditor m_editor;
    VitrinoObject m_category, m_series, m_figure;
};

TEST_F(AdminViewTest, ListsEverySlotOnceTheRecordClassIsChosen) {
    EXPECT_EQ(List().GetItemCount(), 0);
    // With no record class chosen there is no row to act on, so neither command may open the
    // editor or show a message.
    Run(command::Edit);
    Run(command::Delete);
    EXPECT_TRUE(m_editor.Opened().empty());
    EXPECT_TRUE(m_messages.Texts().empty());

    Run(command::AdminRecordClass);
    ASSERT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(List().GetColumnTitle(0), "Belegt");
    EXPECT_EQ(List().GetColumnTitle(1), "Dnr");
    EXPECT_EQ(List().GetColumnTitle(2), "Nummer");
    const std::vector<std::string> belegt{Cell(0, "Belegt"), Cell(1, "Belegt"), Cell(2, "Belegt"),
                                          Cell(3, "Belegt")};
    EXPECT_EQ(belegt, (std::vector<std::string>{"1", "1", "1", "0"}));
    EXPECT_EQ(Cell(2, "Name"), "Pilz");
    for (int row = 0; row < 4; ++row) {
        // Edit and delete rely on row and slot matching; here row 2 is slot 2, the figure.
        EXPECT_EQ(List().GetItemData(row), row); // the slot
        EXPECT_EQ(List().GetItemImage(row), 1) << row;
    }
}

TEST_F(AdminViewTest, EditsAndDeletesSingleRecordsInTheirSlots) {
    Run(command::AdminRecordClass);
    List().SelectOnly(2);
    // Queued before the command, which opens the editor and gets this change as its confirmed
    // result.
    m_editor.ConfirmNext([](VitrinoObject& figure) { figure.Anzahl = 7; });
    Run(command::Edit);
    EXPECT_EQ(Cell(2, "Anzahl"), "7");
    VitrinoObject stored;
    // Read back from storage, since the cell alone would not prove that the change was saved.
    ASSERT_TRUE(stored.LoadByNummer(m_figure.Nummer));
    EXPECT_EQ(stored.Anzahl, 7);

    // A series with a figure is deleted without further question; the row stays, as a free slot.
    List().SelectOnly(1);
    // Cancelled first: the row must still be occupied before the same command is confirmed.
    m_messages.AnswerNext(IDCANCEL);
    Run(command::Delete);
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Wollen Sie wirklich \"Waldwichtel\" löschen?");
    EXPECT_EQ(m_messages.Styles().back().defaultAnswer, IDCANCEL);
    EXPECT_EQ(Cell(1, "Belegt"), "1");
    m_messages.AnswerNext(IDOK);
    Run(command::Delete);
    EXPECT_EQ(Cell(1, "Belegt"), "0");
    EXPECT_EQ(List().GetItemCount(), 4);
    EXPECT_FALSE(stored.LoadByNummer(m_series.Nummer));
    ASSERT_TRUE(stored.LoadByNummer(m_figure.Nummer));
    // Deleting a single record does not cascade: the figure stays and still names the deleted
    // series as its parent.
    EXPECT_EQ(stored.Parent, m_series.Nummer);

    // Back in the collector's views, the tables know what the maintainer changed.
    ASSERT_TRUE(m_frame.SetView(ViewNumber::Hauptmenue, -1));
    // The tallies are taken before the rebuild and compared after it; equality shows that leaving
    // the admin view had already brought them up to date.
    const auto tallies = UsedEntries(g_summenTabelle);
    RebuildTables();
    EXPECT_EQ(tallies, UsedEntries(g_summenTabelle));
}

TEST_F(AdminViewTest, WritesBothPackagesIntoTheSourceDirectory) {
    Run(command::WritePackage);
    Run(command::WriteTestPackage);
    PaketTabelle paket;
    ASSERT_TRUE(PaketReader(paket).ReadFile(m_source.File("paket/vitrinodef.pak")));
    // Four slots but three objects: the freed slot does not go into the package.
    EXPECT_EQ(paket.GetCount(), 3);
    EXPECT_TRUE(std::filesystem::exists(m_source.File("paket/vitrinotest.pak")));
    EXPECT_TRUE(m_messages.Texts().empty()); // nothing is reported
}

TEST_F(AdminViewTest, RecalculatesTheIdsOnlyAfterTheWarning) {
    // The first run is cancelled and must leave the id at 100 plus Nummer; the second is confirmed
    // and must change it.
    m_messages.AnswerNext(IDCANCEL);
    Run(command::RecalculateIds);
    EXPECT_EQ(m_messages.Utf8Texts().back(),
              "Achtung, alle IDs werden neu berechnet, nur verwenden falls noch kein Release draussen ist!");
    VitrinoObject stored;
    ASSERT_TRUE(stored.LoadByNummer(m_figure.Nummer));
    EXPECT_EQ(stored.id, 100 + m_figure.Nummer);

    m_messages.AnswerNext(IDOK);
    Run(command::RecalculateIds);
    EXPECT_EQ(m_messages.Utf8Texts().back(), "ready");
    // Loaded again, because the object still holds the values read before the recalculation.
    ASSERT_TRUE(stored.LoadByNummer(m_figure.Nummer));
    EXPECT_NE(stored.id, 100 + m_figure.Nummer);
}

} // namespace
} // namespace vitrino::test
