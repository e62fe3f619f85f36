/*
 * Fills a list control with a fixed table and checks that it gives the rows back unchanged and
 * writes the same HTML and text files as the core functions do. Shown builds the table anew for
 * each use, so the expected output does not depend on what the control holds. A refused write must
 * end as false without a message.
 */
#include "controls/CGroupListCtrl.h"
#include "interchange/ListenAusgabe.h"
#include "support/TestSupport.h"
#include "support/WriteRefusal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

namespace vitrino {
namespace {

using test::ReadAllText;

// The rows cover a group text with angle brackets, a cell with a semicolon, colour tags, an
// entirely empty row and a group text of 100 characters.
ListenTabelle Shown() {
    ListenTabelle liste;
    liste.spalten = {{"Name", SpaltenAusrichtung::Links},
                     {"Wert", SpaltenAusrichtung::Rechts},
                     {"Fehlt", SpaltenAusrichtung::Mitte}};
    liste.zeilen = {{{"<group>1990 Nr.1 <Serie>", "", ""}, 0, ""},
                    {{"A;B", "1.50 EUR", "<red>X"}, 7, ""},
                    {{"", "", ""}, 0, ""},
                    {{"<group>" + std::string(100, 'g'), "", ""}, 0, ""},
                    {{"C", "", "<green>2x"}, 8, ""}};
    return liste;
}

// The list writes what it holds through the core's writers.
class GroupListOutput : public ::testing::Test {
protected:
    GroupListOutput() {
        const ListenTabelle liste = Shown();
        m_list.SetColumnCount(3);
        // The same alignments as in Shown, in the control's own type; the two have to stay in
        // step.
        const ColumnAlign aligns[] = {ColumnAlign::Left, ColumnAlign::Right, ColumnAlign::Centre};
        for (int column = 0; column < 3; ++column)
            m_list.SetColumn(column, liste.spalten[column].titel, aligns[column], 0);
        m_list.SetRows(liste.zeilen);
    }

    CGroupListCtrl m_list;
    test::TempDir m_directory;
    test::RecordingMessages m_messages;
};

TEST_F(GroupListOutput, HoldsTheRowsItWasGiven) {
    const ListenTabelle held = m_list.Contents();
    ASSERT_EQ(held.zeilen.size(), 5u);
    EXPECT_EQ(held.zeilen[1].zellen, (std::vector<std::string>{"A;B", "1.50 EUR", "<red>X"}));
    EXPECT_EQ(held.zeilen[4].nummer, 8);
    EXPECT_TRUE(m_list.IsGroupRow(0));
    EXPECT_FALSE(m_list.IsGroupRow(2));
    EXPECT_EQ(held.spalten[2].ausrichtung, SpaltenAusrichtung::Mitte);
}

TEST_F(GroupListOutput, WritesTheBytesOfTheCoreWriters) {
    const std::string html = m_directory.File("listen.html");
    const std::string text = m_directory.File("listen.txt");
    ASSERT_TRUE(m_list.WriteHtml(html, " K\nAlle Figuren"));
    ASSERT_TRUE(m_list.WriteText(text));
    std::ostringstream page, lines;
    // The qualified names pick the core's functions, which write to a stream; the list's members
    // of the same name take a path.
    vitrino::WriteHtml(page, " K\nAlle Figuren", Shown());
    vitrino::WriteText(lines, Shown());
    EXPECT_EQ(ReadAllText(html), page.str());
    EXPECT_EQ(ReadAllText(text), lines.str());
    // Angle brackets that are not a tag must reach the page escaped.
    EXPECT_NE(ReadAllText(html).find("1990 Nr.1 &lt;Serie&gt;"), std::string::npos);
}

TEST_F(GroupListOutput, AFileThatCannotBeWrittenGivesFalseAndNoMessage) {
    // Writes are refused until the end of the test, so both calls meet EACCES.
    const test::ScopedWriteRefusal readOnly(EACCES);
    EXPECT_FALSE(m_list.WriteHtml(m_directory.File("listen.html"), "T"));
    EXPECT_FALSE(m_list.WriteText(m_directory.File("listen.txt")));
    EXPECT_TRUE(m_messages.Texts().empty());
}

} // namespace
} // namespace vitrino
