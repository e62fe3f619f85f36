/*
 * Checks the HTML page, the semicolon-separated text and the CSV that are made from one in-memory
 * list. The first tests write to a string stream and compare the result, in whole or in part, with
 * bytes spelled out by hand. The file tests then take that stream output as their reference: a
 * path overload has to leave the same bytes on disk. They also provoke failing writes and look at
 * three things afterwards: the return value, the old content of the target, and the messages shown
 * to the user.
 */
#include "interchange/ListenAusgabe.h"
#include "platform/AtomicFile.h"
#include "platform/SystemCalls.h"
#include "support/CsvReader.h"
#include "support/TestSupport.h"
#include "support/WriteRefusal.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

namespace vitrino::test {
namespace {

// The opening tag for text without a colour mark. Column titles, group headings and the page
// heading use it too, so a change to the tag shows up in nearly every HTML expectation here.
const std::string F = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#000000>";
const std::string kGreenFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#20c080>";
const std::string kRedFont = "<font size=2 face=\"Ms Sans Serif,Arial\" color=#df0000>";

// One row of each kind the writers tell apart: a group heading, two data rows, a separator made of
// empty cells, and a heading with its mark in capitals and a byte outside ASCII. That last group
// has no rows under it, which matters for the CSV.
ListenTabelle SmallList() {
    ListenTabelle liste;
    liste.spalten = {{"Name", SpaltenAusrichtung::Links},
                     {"Wert", SpaltenAusrichtung::Rechts},
                     {"Fehlt", SpaltenAusrichtung::Mitte}};
    liste.zeilen = {{{"<group>1990 Nr.1 S", "", ""}, 0, ""},
                    {{"A;B", "1.50 EUR", "<RED>X"}, 7, ""},
                    {{"C", "", "<Green>2x"}, 8, ""},
                    {{"", "", ""}, 0, ""},
                    {{"<GROUP>\xC4", "", ""}, 0, ""}};
    // Totals are filled in although none of the expected outputs contains them, so a writer that
    // started to print them would fail the byte-for-byte tests.
    liste.summen = {"nie", "geschrieben", ""};
    return liste;
}

// Uses the stream overload, with no file involved, which is why the file tests can take its result
// as the expected content.
std::string Html(std::string_view title, const ListenTabelle& liste) {
    std::ostringstream out;
    WriteHtml(out, title, liste);
    return out.str();
}

std::string Text(const ListenTabelle& liste) {
    std::ostringstream out;
    WriteText(out, liste);
    return out.str();
}

// Column titles are centred whatever the column's alignment, which applies to data cells alone. An
// empty cell still gets its font tag, and the separator becomes one cell across all three columns.
// The line feed in the title turns into CR LF in both places where the title appears, and the byte
// C4 goes out unconverted.
TEST(ListenAusgabe, HtmlPageByteForByte) {
    EXPECT_EQ(
        Html("T\nU", SmallList()),
        "<html>\r\n<head>\r\n<title>\r\nT\r\nU\r\n</title>\r\n</head>\r\n<body>\r\n<p align=center>\r\n" + F +
            "<b>T\r\nU</b></font></p>\r\n"
            "<p align=center><table border=0 cellpadding=2 cellspacing=1>\r\n"
            "<tr bgcolor=#e0e0e0>\r\n"
            "<td align=center>" +
            F + "Name</font></td>\r\n<td align=center>" + F + "Wert</font></td>\r\n<td align=center>" + F +
            "Fehlt</font></td>\r\n</tr>\r\n"
            "<tr bgcolor=#90c0f0><td colspan=3>&nbsp;<b>" +
            F + "1990 Nr.1 S</font></b></td></tr>\r\n" + "<tr bgcolor=#f0f0f0>\r\n<td align=left>&nbsp;" + F +
            "A;B</font>&nbsp;</td>\r\n" + "<td align=right>&nbsp;" + F + "1.50 EUR</font>&nbsp;</td>\r\n" +
            "<td align=center>&nbsp;" + kRedFont + "X</font>&nbsp;</td>\r\n</tr>\r\n" +
            "<tr bgcolor=#f0f0f0>\r\n<td align=left>&nbsp;" + F + "C</font>&nbsp;</td>\r\n" +
            "<td align=right>&nbsp;" + F + "</font>&nbsp;</td>\r\n" + "<td align=center>&nbsp;" + kGreenFont +
            "2x</font>&nbsp;</td>\r\n</tr>\r\n" + "<tr><td colspan=3>&nbsp;</td></tr>\r\n" +
            "<tr bgcolor=#90c0f0><td colspan=3>&nbsp;<b>" + F + "\xC4</font></b></td></tr>\r\n" +
            "</table></p>\r\n</body>\r\n</html>\r\n");
}

// This format has no quoting, so a semicolon inside a cell would add a field: "A;B" is written as
// "A,B". Group and separator rows keep the full number of fields, hence "1990 Nr.1 S;;" and ";;".
TEST(ListenAusgabe, TextFileByteForByte) {
    EXPECT_EQ(Text(SmallList()),
              "Name;Wert;Fehlt\r\n1990 Nr.1 S;;\r\nA,B;1.50 EUR;X\r\nC;;2x\r\n;;\r\n\xC4;;\r\n");
}

// One cell with what each format makes of it: the font tag chosen, the escaped text in the page,
// and the unescaped text in the text file.
struct CellCase {
    std::string cell;
    std::string font;
    std::string html;
    std::string text;
};

// A cell of the second column: its prefix in any case picks the colour, and whatever text is left
// goes into the page as text, never as markup.
TEST(ListenAusgabe, CellPrefixesAndEscaping) {
    // One mark at most is taken off, and only at the very start: "<green><red>X" is green and
    // keeps "<red>" as text. A group mark in this second column makes no heading; the page shows
    // it escaped, while the text file drops it.
    const CellCase cases[] = {
        {"<red>X", kRedFont, "X", "X"},
        {"<RED>X", kRedFont, "X", "X"},
        {"<Green>2x doppelt", kGreenFont, "2x doppelt", "2x doppelt"},
        {"<GREEN>", kGreenFont, "", ""},
        {"<green><red>X", kGreenFont, "&lt;red&gt;X", "<red>X"},
        {"<group>G", F, "&lt;group&gt;G", "G"},
        {"x<red>", F, "x&lt;red&gt;", "x<red>"},
        {"<script>alert(\"&\")</script>", F, "&lt;script&gt;alert(&quot;&amp;&quot;)&lt;/script&gt;",
         "<script>alert(\"&\")</script>"},
        {"a;b;", F, "a;b;", "a,b,"},
    };
    for (const CellCase& c : cases) {
        ListenTabelle liste;
        liste.spalten = {{"A", SpaltenAusrichtung::Links}, {"B", SpaltenAusrichtung::Rechts}};
        // The tested cell stands second, behind a plain one, so that a group mark in it does not
        // turn the row into a heading. Right alignment belongs to this column alone, which ties
        // the search below to it.
        liste.zeilen = {{{"Figur", c.cell}, 1, ""}};
        EXPECT_NE(
            Html("T", liste).find("<td align=right>&nbsp;" + c.font + c.html + "</font>&nbsp;</td>\r\n"),
            std::string::npos)
            << c.cell;
        EXPECT_EQ(Text(liste), "A;B\r\nFigur;" + c.text + "\r\n") << c.cell;
    }
}

TEST(ListenAusgabe, TitleAndGroupTextsAreEscaped) {
    ListenTabelle liste;
    liste.spalten = {{"<b>", SpaltenAusrichtung::Links}};
    liste.zeilen = {{{"<group>K&K <i>"}, 0, ""}};
    // The title goes into the page twice, in the head and as the bold heading, and each copy needs
    // the escaping and the CR LF. Its leading space has to survive in both.
    const std::string page = Html(" A&B\n\"<Liste>\"", liste);
    EXPECT_NE(page.find("<title>\r\n A&amp;B\r\n&quot;&lt;Liste&gt;&quot;\r\n</title>"), std::string::npos);
    EXPECT_NE(page.find("<b> A&amp;B\r\n&quot;&lt;Liste&gt;&quot;</b>"), std::string::npos);
    EXPECT_NE(page.find(F + "&lt;b&gt;</font></td>"), std::string::npos);
    EXPECT_NE(page.find("<b>" + F + "K&amp;K &lt;i&gt;</font></b>"), std::string::npos);
}

TEST(ListenAusgabe, ColumnTitlesAndCellsAreCutTo79Characters) {
    const std::string hundred(100, 'n');
    const std::string cut(79, 'n');
    ListenTabelle liste;
    liste.spalten = {{hundred, SpaltenAusrichtung::Links}};
    // The cut comes before the mark is removed, so the mark counts: 79 characters less the 7 of
    // "<group>" leave 72 of the heading.
    liste.zeilen = {{{hundred}, 1, ""}, {{"<group>" + hundred}, 0, ""}};
    const std::string page = Html(hundred, liste);
    EXPECT_NE(page.find("<td align=center>" + F + cut + "</font></td>"), std::string::npos);
    EXPECT_NE(page.find("<td align=left>&nbsp;" + F + cut + "</font>"), std::string::npos);
    EXPECT_NE(page.find("<b>" + F + std::string(72, 'n') + "</font></b>"), std::string::npos);
    EXPECT_NE(page.find("<b>" + hundred + "</b>"), std::string::npos) << "the page title is not cut";
    EXPECT_EQ(Text(liste), cut + "\r\n" + cut + "\r\n" + std::string(72, 'n') + "\r\n");
}

TEST(ListenAusgabe, RowsShorterThanTheColumnsGetEmptyCells) {
    ListenTabelle liste;
    liste.spalten = {{"A", SpaltenAusrichtung::Links}, {"B", SpaltenAusrichtung::Links}};
    liste.zeilen = {{{"nur eins"}, 1, ""}};
    EXPECT_EQ(Text(liste), "A;B\r\nnur eins;\r\n");
}

// Every line feed, also one inside a cell, at its start, its end or next to another, becomes CR LF; a
// carriage return stays as it is.
TEST(ListenAusgabe, EveryLineFeedBecomesCarriageReturnLineFeed) {
    ListenTabelle liste;
    liste.spalten = {{"A", SpaltenAusrichtung::Links}, {"B", SpaltenAusrichtung::Links}};
    liste.zeilen = {{{"\nvorn", "hinten\n"}, 1, ""}, {{"zwei\n\nmal", "schon\r\n"}, 2, ""}};
    // The row's own CR LF follows whatever the last cell ends with. "hinten\n" therefore gives two
    // line ends in a row, and "schon\r\n" gives CR CR LF and then CR LF, because its carriage
    // return is not recognised as half of a pair.
    EXPECT_EQ(Text(liste), "A;B\r\n\r\nvorn;hinten\r\n\r\nzwei\r\n\r\nmal;schon\r\r\n\r\n");
}

// The CSV has one column more than the list: it comes first, has gruppe as its title, and holds
// the heading each row stands under.
std::string Csv(const ListenTabelle& liste, std::string_view gruppe = "Serie") {
    std::ostringstream out;
    WriteCsv(out, liste, gruppe);
    return out.str();
}

using Records = std::vector<std::vector<std::string>>;

// The file starts with the UTF-8 byte order mark. Headings and separators get no record of their
// own, so five rows give two records and the last group, being empty, leaves no trace. Unlike the
// text file, the CSV quotes "A;B" and keeps its semicolon.
TEST(ListenAusgabeCsv, FileByteForByte) {
    EXPECT_EQ(Csv(SmallList()), "\xEF\xBB\xBFSerie;Name;Wert;Fehlt\r\n"
                                "1990 Nr.1 S;\"A;B\";1.50 EUR;X\r\n"
                                "1990 Nr.1 S;C;;2x\r\n");
}

// Every text a collector or a package may give a name comes back from a spreadsheet's reading as it
// was, in UTF-8, and each record has the header's fields.
TEST(ListenAusgabeCsv, OddNamesAreReadBackAsTheyWere) {
    // The bytes are Windows-1252: FC is ü, E4 is ä and 80 is the euro sign. The expected values
    // are converted to UTF-8 before they are compared.
    const std::vector<std::string> names = {"Semi;kolon",
                                            "Kom,ma",
                                            "\"Zitat\"",
                                            "\"",
                                            "Ein \"Wort\" und; alles, zusammen",
                                            "K\xFChe & B\xE4ren",
                                            "Preis 5 \x80",
                                            "  Leerzeichen  ",
                                            "<green>nur am Anfang",
                                            "Mitte <red> bleibt",
                                            "-",
                                            ""};
    ListenTabelle liste;
    liste.spalten = {{"Name \"der\" Figur", SpaltenAusrichtung::Links},
                     {"Wert;in \x80", SpaltenAusrichtung::Rechts}};
    liste.zeilen.push_back(GruppenZeile("1990 Nr.1 \"Alm\"; Teil 1", 2));
    // The empty name gets "-" as its first cell, since a row of nothing but empty cells is a
    // separator and would give no record.
    for (const std::string& name : names)
        liste.zeilen.push_back({{name.empty() ? "-" : name, name}, 1, ""});
    const Records records = ReadCsv(Csv(liste, "Gruppe, \xE4"));
    // Twelve names and the header make 13 records; the group row adds none. The check has to stop
    // the test on failure, because the loop below indexes into the records.
    ASSERT_EQ(records.size(), names.size() + 1);
    EXPECT_EQ(records[0], (std::vector<std::string>{"Gruppe, ä", "Name \"der\" Figur", "Wert;in €"}));
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string name = Utf8FromCp1252(names[index]);
        // Index 8 is "<green>nur am Anfang", so a name inserted before it in the list shifts this
        // number. The next name has its mark in the middle and keeps it.
        const std::string shown = index == 8 ? "nur am Anfang" : name; // the prefix is a mark
        EXPECT_EQ(records[index + 1],
                  (std::vector<std::string>{"1990 Nr.1 \"Alm\"; Teil 1", name.empty() ? "-" : shown, shown}))
            << name;
    }
}

// Group rows give their heading to the rows under them; separators, empty lists and rows shorter
// than the columns stay well-formed, and the design's 79-character cut does not apply.
TEST(ListenAusgabeCsv, GroupsSeparatorsAndShortRows) {
    EXPECT_EQ(ReadCsv(Csv(ListenTabelle{{{"A", SpaltenAusrichtung::Links}}, {}, {}})),
              (Records{{"Serie", "A"}}));
    ListenTabelle liste;
    liste.spalten = {{"A", SpaltenAusrichtung::Links}, {"B", SpaltenAusrichtung::Links}};
    const std::string longName(100, 'x');
    // A row before the first heading gets an empty group field, and the one-cell rows are filled
    // up to two columns.
    liste.zeilen = {{{"vor jeder Gruppe"}, 1, ""}, GruppenZeile("G1", 2),
                    {{longName}, 2, ""},           TrennZeile(2),
                    GruppenZeile("G2", 2),         {{"b", "<red>X"}, 3, ""}};
    EXPECT_EQ(
        ReadCsv(Csv(liste)),
        (Records{{"Serie", "A", "B"}, {"", "vor jeder Gruppe", ""}, {"G1", longName, ""}, {"G2", "b", "X"}}));
}

// A spreadsheet would run these as formulas; they stay texts.
TEST(ListenAusgabeCsv, FormulasStayText) {
    ListenTabelle liste;
    liste.spalten = {{"A", SpaltenAusrichtung::Links}};
    // An apostrophe goes in front of a text that starts like a formula. "a=b" has its sign in the
    // middle and stays as it is, and so does the lone "-" in the test of odd names above.
    for (const char* name : {"=HYPERLINK(\"x\")", "+1", "-1", "@SUMME(A1)", "a=b"})
        liste.zeilen.push_back({{name}, 1, ""});
    // The group column's title is guarded like any cell. The rows have an empty first field
    // because no heading precedes them.
    EXPECT_EQ(ReadCsv(Csv(liste, "=Serie")), (Records{{"'=Serie", "A"},
                                                      {"", "'=HYPERLINK(\"x\")"},
                                                      {"", "'+1"},
                                                      {"", "'-1"},
                                                      {"", "'@SUMME(A1)"},
                                                      {"", "a=b"}}));
}

class ListenDatei : public ::testing::Test {
protected:
    TempDir m_directory;
    RecordingMessages m_messages;
    // Built from m_directory, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    std::string m_path = m_directory.File("listen.html");
};

TEST_F(ListenDatei, BothWritersReplaceTheFileWithTheBytesOfTheStream) {
    WriteAllBytes(m_path, {'a', 'l', 't'});
    ASSERT_TRUE(WriteHtml(m_path, "T", SmallList()));
    const std::vector<unsigned char> html = ReadAllBytes(m_path);
    EXPECT_EQ(std::string(html.begin(), html.end()), Html("T", SmallList()));
    // Written over the longer page from the step before, so any tail left of the old content would
    // show in the comparison.
    ASSERT_TRUE(WriteText(m_path, SmallList()));
    const std::vector<unsigned char> text = ReadAllBytes(m_path);
    EXPECT_EQ(std::string(text.begin(), text.end()), Text(SmallList()));
    EXPECT_TRUE(m_messages.Texts().empty());
}

// A list of more than two of the blocks the file is written in as they are made, with line feeds in
// its cells, so that blocks end inside cells and between the CR and LF a line feed becomes.
ListenTabelle LargeList() {
    ListenTabelle liste;
    liste.spalten = {{"Name", SpaltenAusrichtung::Links}, {"Wert", SpaltenAusrichtung::Rechts}};
    // The padding runs from 0 to 60 characters and then starts again, so row lengths differ and
    // block ends fall at changing places within a row.
    for (int row = 0; row < 70'000; ++row)
        liste.zeilen.push_back(
            {{"Figur\n" + std::to_string(row) + std::string(row % 61, 'x'), "1.50\n"}, row, ""});
    return liste;
}

TEST_F(ListenDatei, ALargeListIsWrittenAsItIsMadeWithTheBytesOfTheStream) {
    const ListenTabelle liste = LargeList();
    const std::string html = Html("Große Liste", liste);
    // Guards the test itself: with a page of two blocks or less, the comparison would not cover
    // writing in several pieces, and the fault set for the second write might not be reached.
    ASSERT_GT(html.size(), 2 * FileReplacement::kWritebackPiece);
    ASSERT_TRUE(WriteHtml(m_path, "Große Liste", liste));
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of this size.
    EXPECT_TRUE(ReadAllText(m_path) == html) << "the page as the stream gives it";
    ASSERT_TRUE(WriteText(m_path, liste));
    EXPECT_TRUE(ReadAllText(m_path) == Text(liste));

    // The disk fills while the second block is written: the file stays as it was, nothing is left.
    {
        const ScopedSystemCallFault full(SystemCall::Write, 2, ENOSPC);
        EXPECT_FALSE(WriteHtml(m_path, "Große Liste", liste));
        // Makes sure the false above came from the injected fault and not from some earlier
        // refusal.
        EXPECT_TRUE(full.Fired());
    }
    // The target still holds the text list written before the failed page, not the page's first
    // block.
    EXPECT_TRUE(ReadAllText(m_path) == Text(liste));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory.Path()), {}), 1)
        << "no temporary file is left";
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(ListenDatei, TheCsvFileIsWrittenAndAFailureIsShown) {
    WriteAllBytes(m_path, {'a', 'l', 't'});
    ASSERT_TRUE(WriteCsv(m_path, SmallList(), "Serie"));
    EXPECT_EQ(ReadAllText(m_path), Csv(SmallList()));
    EXPECT_TRUE(m_messages.Texts().empty());
    {
        const ScopedWriteRefusal full(ENOSPC);
        // Another group title than in the first write: with "Serie" again, the new file would
        // equal the old one and the check below could not tell whether it had been replaced.
        EXPECT_FALSE(WriteCsv(m_path, SmallList(), "Andere"));
    }
    EXPECT_EQ(ReadAllText(m_path), Csv(SmallList())) << "the file as it was";
    // Here the CSV writer differs from the other two, which report a failed write through their
    // return value alone.
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{"Die Datei \"" + m_path + "\" kann nicht geschrieben werden."});
}

TEST_F(ListenDatei, ATargetThatCannotBeWrittenGivesFalseAndNoMessage) {
    WriteAllBytes(m_path, {'a', 'l', 't'});
    {
        const ScopedWriteRefusal readOnly(EACCES);
        EXPECT_FALSE(WriteHtml(m_path, "T", SmallList()));
        EXPECT_FALSE(WriteText(m_path, SmallList()));
    }
    EXPECT_EQ(ReadAllBytes(m_path), (std::vector<unsigned char>{'a', 'l', 't'}));
    // The missing folder is not created, and this failure too stays without a message.
    EXPECT_FALSE(WriteText(m_directory.File("fehlt/listen.txt"), SmallList())) << "no such folder";
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory.Path()), {}), 1)
        << "no temporary file is left";
}

// A folder, a device or a pipe is no list file: refused before it is opened, with the reason.
TEST_F(ListenDatei, ATargetThatIsNoFileIsRefusedWithAMessage) {
    const std::string folder = m_directory.Path().string();
    EXPECT_FALSE(WriteHtml(folder, "T", SmallList()));
    EXPECT_FALSE(WriteText(folder, SmallList()));
    EXPECT_FALSE(WriteCsv(folder, SmallList(), "Serie"));
    const std::string refusal =
        "\"" + folder +
        "\" ist keine gewöhnliche Datei, sondern ein Verzeichnis, ein Gerät oder eine "
        "Pipe, und wird nicht überschrieben. Bitte wählen Sie einen anderen Dateinamen.";
    // One message from each of the three calls. The HTML and text writers, silent when a write
    // fails, do speak up for a target of the wrong kind.
    EXPECT_EQ(m_messages.Utf8Texts(), (std::vector<std::string>{refusal, refusal, refusal}));
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Warning);
}

} // namespace
} // namespace vitrino::test
