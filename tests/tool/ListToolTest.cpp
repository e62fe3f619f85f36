/*
 * Runs the "list" and "stats" commands in process, with string streams in place of the console,
 * over a small collection built by the fixture. What the tool prints is compared with literal
 * tables; what it writes as text, HTML or CSV is mostly compared with the output of the same
 * writer called directly, and PDF files are read back through pdftotext. Further tests cover
 * refused arguments, targets that are no regular files, a settings file that is a pipe, and a
 * missing data file.
 */
#include "RunTool.h"
#include "interchange/ListenAusgabe.h"
#include "model/ListenAuswahl.h"
#include "model/Statistik.h"
#include "startup/CEinstellungsDatei.h"
#include "support/CollectionFixture.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace vitrino::test {
namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Exit code and both streams are returned together, so that a test can show the error text when
// the exit code is not the expected one.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool::RunTool(args, out, err);
    return {code, out.str(), err.str()};
}

// Category "Kühe" with a series of 1990 (a missing, an owned and a doubled figure, and a variant)
// and one of 2020; category "Leer" without series.
class ListToolTest : public CollectionTest {
protected:
    ListToolTest() {
        // Names are stored in code page 1252, hence \xFC for "ü"; the tool prints them as UTF-8,
        // while its text files keep the stored byte.
        m_kuehe = AddObject(TypKategorie, "K\xFChe").Nummer;
        AddObject(TypKategorie, "Leer");
        m_serie = AddSeries("Alm", 1990);
        AddItem(m_serie, "Berta", 0, TypFigur);
        AddItem(m_serie, "Elsa", 1, TypFigur);
        AddItem(m_serie, "Lotte", 3, TypFigur);
        AddItem(m_serie, "Lila", 2, TypVariante);
        AddItem(AddSeries("Stall", 2020), "Erna", 1, TypFigur);
    }

    // Puts the series under the category m_kuehe holds at the time of the call, so a test can
    // assign another number there first and add series to that category. The checks here are
    // EXPECT, because ASSERT needs a function that returns void.
    std::int32_t AddSeries(const char* name, int jahr) {
        VitrinoObject series = AddObject(TypSerie, name, m_kuehe);
        series.Jahr = jahr;
        series.Anzahl = 1;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }

    void AddItem(std::int32_t series, const char* name, int anzahl, int typ) {
        VitrinoObject item = AddObject(typ, name, series);
        item.Anzahl = anzahl;
        // Counted in cents: 125 is printed as "1.25 EUR".
        item.Wert = 125;
        // The variant Lila is not marked as a figure of the series. The statistics count 4
        // figures: Berta, Elsa, Lotte and Erna.
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Save());
    }

    std::int32_t m_kuehe = 0;
    std::int32_t m_serie = 0;
};

TEST_F(ListToolTest, ListPrintsTitleColumnsAndRowsForTheStoredChoices) {
    const CEinstellungsDatei settings;
    // No start year is stored here, so the 1981 in the expected title is the default. The end year
    // 2000 keeps the series of 2020 out.
    settings.Set(settings::ListenTyp, ListeMeineSammlung);
    settings.Set(settings::ListenBis, 2000);
    settings.Set(settings::ListenVarianten, 1);
    settings.Set(settings::ListenDoppeltX, 1);

    const ToolRun run = Tool({"list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The line break inside the title is printed as a backslash and an "n", so the title stays on
    // one line. Berta is left out because her count is 0. The mark for doubles begins at a count
    // of 2: Lotte with 3 and Lila with 2 have it, Elsa with 1 does not.
    EXPECT_EQ(run.out, " Kühe\\nMeine Figuren zwischen 1981 und 2000\n"
                       "Name der Figur\tKatalogwert\tMeine Anzahl\tDoppelte\tFehlt\n"
                       "<group>1990 Nr.1 Alm\t\t\t\t\n"
                       "Elsa\t1.25 EUR\t1 Stück\t\t\n"
                       "Lotte\t1.25 EUR\t3 Stück\t<green>X\t\n"
                       "Lila\t1.25 EUR\t2 Stück\t<green>X\t\n");
}

TEST_F(ListToolTest, OptionsOverrideTheSettingsAndAreNotStored) {
    // The year range includes both ends: 1990 to 1990 still finds the series of 1990. Berta, with
    // count 0, is its one missing figure.
    const ToolRun run = Tool({"list", "--kind", "2", "--from", "1990", "--to", "1990", "--count-x",
                              "--category", std::to_string(m_kuehe)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, " Kühe\\nFehlende Figuren zwischen 1990 und 1990\n"
                       "Name der Figur\tKatalogwert\tMeine Anzahl\tDoppelte\tFehlt\n"
                       "<group>1990 Nr.1 Alm\t\t\t\t\n"
                       "Berta\t1.25 EUR\t\t\t<red>X\n");
    // The run had five choices given as options; storing one of them would have created the
    // settings file.
    EXPECT_FALSE(std::filesystem::exists(CEinstellungsDatei().GetPath()));
}

TEST_F(ListToolTest, ListFilesHoldTheBytesOfTheWriters) {
    // The same choices as in the command lines below. These pass no end year, so the tool's own
    // default has to come out as 2026 for the contents to match.
    ListenOptionen optionen;
    optionen.kategorie = -1;
    optionen.bisJahr = 2026;
    optionen.varianten = true;
    const ListenTabelle liste = BaueListe(optionen);
    const std::string html = m_directory.File("listen.html");
    const std::string text = m_directory.File("listen.txt");

    EXPECT_EQ(Tool({"list", "--category", "-1", "--variants", "--html", html}).exitCode, 0);
    std::ostringstream page;
    WriteHtml(page, ListenTitel(optionen), liste);
    EXPECT_EQ(ReadAllText(html), page.str());

    // Here the file option comes before the other options, in the HTML run after them; both orders
    // have to work.
    EXPECT_EQ(Tool({"list", "--text", text, "--category", "-1", "--variants"}).exitCode, 0);
    // In the text file the columns are separated by semicolons, the lines end in CR LF, and the
    // marks stand without their colour tags.
    EXPECT_TRUE(ReadAllText(text).starts_with("Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n"
                                              "1990 Nr.1 Alm;;;;\r\nBerta;1.25 EUR;;;X\r\n"));
    std::ostringstream lines;
    WriteText(lines, liste);
    EXPECT_EQ(ReadAllText(text), lines.str());
}

// The text pdftotext reads from a PDF file, pages separated by form feeds.
std::string PdfText(const std::string& pdf) {
    // The quotes in the command keep a path with spaces in one piece; the path itself must hold no
    // single quote. If pdftotext fails, the result is empty, and a search for an expected text in
    // it fails the test.
    const std::string text = pdf + ".txt";
    const std::string command = "pdftotext -layout '" + pdf + "' '" + text + "'";
    return std::system(command.c_str()) == 0 ? ReadAllText(text) : std::string();
}

// The CSV file as the views write it, and the PDF file of the printed pages, drawn without a display
// or any application object of the caller's.
TEST_F(ListToolTest, ListFilesForSpreadsheetsAndPaper) {
    ListenOptionen optionen;
    optionen.kategorie = -1;
    optionen.bisJahr = 2026;
    const std::string csv = m_directory.File("listen.csv");
    ASSERT_EQ(Tool({"list", "--category", "-1", "--csv", csv}).exitCode, 0);
    std::ostringstream records;
    // In CSV the group heading becomes a column of its own in front, named by the last argument:
    // "Serie" for the list, "Kategorie" for the statistics.
    WriteCsv(records, BaueListe(optionen), "Serie");
    EXPECT_EQ(ReadAllText(csv), records.str());
    // EF BB BF is the UTF-8 byte order mark, by which spreadsheet programs recognise the encoding.
    EXPECT_TRUE(ReadAllText(csv).starts_with("\xEF\xBB\xBFSerie;Name der Figur;")) << ReadAllText(csv);

    const std::string statsCsv = m_directory.File("statistik.csv");
    ASSERT_EQ(Tool({"stats", "--csv", statsCsv}).exitCode, 0);
    std::ostringstream series;
    WriteCsv(series, BaueStatistik().liste, "Kategorie");
    EXPECT_EQ(ReadAllText(statsCsv), series.str());

    // The spaces and umlauts in the name check that the path reaches the PDF output unchanged.
    const std::string pdf = m_directory.File("Liste für Jürgen.pdf");
    const ToolRun run = Tool({"list", "--category", "-1", "--pdf", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(ReadAllText(pdf).starts_with("%PDF-"));
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(" Alle Figuren zwischen 1981 und 2026"), std::string::npos) << text;
    EXPECT_NE(text.find("Seite 1/1"), std::string::npos) << text;
    // Without the option for variants Lila is not counted: Berta, Elsa, Lotte and Erna remain.
    EXPECT_NE(text.find("Gesamt: 4 Figur(en)"), std::string::npos) << text;
    // On paper the colour tag must not appear as text.
    EXPECT_EQ(text.find("<green>"), std::string::npos) << text;

    const std::string statsPdf = m_directory.File("statistik.pdf");
    ASSERT_EQ(Tool({"stats", "--pdf", statsPdf}).exitCode, 0);
    EXPECT_NE(PdfText(statsPdf).find("Statistik aller Figuren"), std::string::npos);
}

TEST_F(ListToolTest, WrongArgumentsExitWithTwo) {
    // Years on either side of the accepted range, a number with a letter behind it, a series
    // number or 0 given as category (-1 means all categories), an option without its value, two
    // output files at once, and words or options the command does not know.
    const std::vector<std::vector<std::string>> wrong = {
        {"list", "--kind", "4"},
        {"list", "--kind"},
        {"list", "--from", "1899"},
        {"list", "--to", "2101"},
        {"list", "--to", "20x"},
        {"list", "--category", std::to_string(m_serie)},
        {"list", "--category", "0"},
        {"list", "--html"},
        {"list", "--html", "a", "--text", "b"},
        {"list", "--csv", "a", "--pdf", "b"},
        {"list", "--pdf"},
        {"list", "Alle"},
        {"list", "--farbig"},
        {"stats", "--text"},
        {"stats", "--kind", "1"},
        {"stats", "--html", "a", "b"},
    };
    for (const std::vector<std::string>& args : wrong) {
        const ToolRun run = Tool(args);
        // Each list above has at least two entries, so args[1] exists.
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_TRUE(run.err.starts_with("Falsche Argumente für \"" + args[0] + "\".")) << run.err;
    }
}

// What a list file may not replace, made in the test's directory (a device only as root, who could
// replace the system's: a node of its own; otherwise the system's null device, which the test cannot
// change).
struct NoListFile {
    const char* what;
    // Creates the node in the given directory and returns the path to pass to the tool; for the
    // links that is the link's path, not the target's.
    std::string (*make)(const std::filesystem::path& directory);
};

std::string MakeFifo(const std::filesystem::path& directory) {
    const std::string path = (directory / "pipe").string();
    EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
    return path;
}

std::string MakeDevice(const std::filesystem::path& directory) {
    if (::geteuid() != 0)
        return "/dev/null";
    const std::string path = (directory / "geraet").string();
    // Major 1, minor 3 is the null device on Linux, so the node behaves like /dev/null but can be
    // lost without harm to the system.
    EXPECT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    return path;
}

// The link has a fixed name, so a directory can take one link only; a second call for the same
// directory would throw.
std::string MakeLink(const std::filesystem::path& directory, const std::string& target) {
    std::filesystem::create_symlink(target, directory / "verweis");
    return (directory / "verweis").string();
}

// For the two links the inner call runs first, as an argument, so the target exists before the
// link to it is made.
const NoListFile kNoListFiles[] = {
    {"fifo", MakeFifo},
    {"device", MakeDevice},
    {"directory",
     [](const std::filesystem::path& directory) {
         std::filesystem::create_directory(directory / "ordner");
         return (directory / "ordner").string();
     }},
    {"link to a fifo",
     [](const std::filesystem::path& directory) { return MakeLink(directory, MakeFifo(directory)); }},
    {"link to a device",
     [](const std::filesystem::path& directory) { return MakeLink(directory, MakeDevice(directory)); }},
};

// Each entry of a directory with the kind of node it is.
std::vector<std::string> Entries(const std::filesystem::path& directory) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        entries.push_back(entry.path().filename().string() + " " +
                          std::to_string(static_cast<int>(entry.symlink_status().type())));
    // The order in which a directory is iterated is unspecified; without sorting, two equal
    // snapshots could differ.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Refused at once with the reason, the node as it was: a pipe would hang the tool, a device would be
// replaced by a plain file.
TEST_F(ListToolTest, AListIsWrittenIntoARegularFileOnly) {
    // Five targets, two commands and four formats make 40 runs. Each has a fresh directory,
    // because the helpers use fixed names that would collide in a shared one.
    for (const NoListFile& target : kNoListFiles) {
        for (const char* command : {"list", "stats"}) {
            for (const char* kind : {"--text", "--html", "--csv", "--pdf"}) {
                SCOPED_TRACE(std::string(target.what) + " " + command + " " + kind);
                const TempDir directory;
                const std::string path = target.make(directory.Path());
                // status() follows a link to its target, while Entries() records the link itself;
                // together they notice the replacement of either.
                const std::filesystem::file_type type = std::filesystem::status(path).type();
                const std::vector<std::string> entries = Entries(directory.Path());

                const ToolRun run = Tool({command, kind, path});

                EXPECT_EQ(run.exitCode, 1);
                const std::string refusal =
                    "\"" + path +
                    "\" ist keine gewöhnliche Datei, sondern ein Verzeichnis, ein Gerät "
                    "oder eine Pipe, und wird nicht überschrieben. Bitte wählen Sie "
                    "einen anderen Dateinamen.\n";
                // For CSV and PDF the reason is the whole message; for text and HTML a second
                // sentence follows, saying that the file cannot be written.
                const bool saysWhy = std::string_view(kind) == "--csv" || std::string_view(kind) == "--pdf";
                EXPECT_EQ(run.err,
                          saysWhy ? refusal
                                  : refusal + "Die Datei \"" + path + "\" kann nicht geschrieben werden.\n");
                EXPECT_EQ(std::filesystem::status(path).type(), type);
                EXPECT_EQ(Entries(directory.Path()), entries);
            }
        }
    }
}

// A list file that is a link to a file: the link stays, the file it leads to gets the list.
TEST_F(ListToolTest, AListIsWrittenThroughALink) {
    const std::string file = m_directory.File("woanders.txt");
    // The old content has to be gone afterwards: the file must begin with the header line of the
    // list, not with "alt".
    WriteAllBytes(file, {'a', 'l', 't'});
    const std::string link = MakeLink(m_directory.Path(), file);
    ASSERT_EQ(Tool({"list", "--text", link}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(ReadAllText(file).starts_with("Name der Figur;")) << ReadAllText(file);
}

// A settings file that is a pipe would hang every command that reads a setting: it is passed over
// as no settings at all, once with a message (a warning, so the command ends with 1), and never
// written.
TEST_F(ListToolTest, ASettingsFileThatIsNoFileIsNeitherReadNorWritten) {
    const std::string settings = m_directory.File("daten/vitrino.ini");
    // Opening a pipe for reading waits until someone opens it for writing, and nobody does so
    // here.
    ASSERT_EQ(::mkfifo(settings.c_str(), 0666), 0);
    const std::string message = "Die Einstellungsdatei \"" + settings +
                                "\" ist keine gewöhnliche Datei. Die Einstellungen werden weder gelesen "
                                "noch gespeichert.\n";

    const ToolRun list = Tool({"list"});
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.err, message);
    // The list is still printed, made with the default choices, although the exit code is 1.
    EXPECT_FALSE(list.out.empty());

    const TempDir backup;
    // A backup normally remembers its folder in the settings, so this command would write the file
    // as well. The one file it copies is the data file.
    const ToolRun saved = Tool({"backup", backup.Path().string()});
    EXPECT_TRUE(saved.err.starts_with("1 Datei(en) wurden erfolgreich gesichert")) << saved.err;
    EXPECT_EQ(std::filesystem::status(settings).type(), std::filesystem::file_type::fifo);
}

TEST_F(ListToolTest, StatsPrintsTheCountsAndTheSentence) {
    const ToolRun run = Tool({"stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // "Vorhanden" counts figures owned exactly once: Elsa and Erna. Lotte is doubled and Berta
    // missing. The sentence below adds the doubled one to the owned: 2 + 1 = 3 different figures,
    // and 3 + 1 missing = 4.
    EXPECT_EQ(run.out,
              "Vorhanden\tDoppelt\tFehlen\n2\t1\t1\n"
              "Figurenstatistik aller Kategorien\n"
              "Insgesamt sind 4 Serienfiguren in allen Kategorien im Programm erfasst.\n"
              "Davon besitzen Sie zur Zeit 3 verschiedene Figuren, 1 davon mehrfach (doppelt). Ihnen "
              "fehlen zur Zeit noch 1 Figuren.\n");
}

TEST_F(ListToolTest, StatsWritesTheSeriesListWithTheCaptionAsTitle) {
    const std::string html = m_directory.File("statistik.html");
    ASSERT_EQ(Tool({"stats", "--html", html}).exitCode, 0);
    std::ostringstream page;
    WriteHtml(page, kStatistikTitel, BaueStatistik().liste);
    EXPECT_EQ(ReadAllText(html), page.str());
    EXPECT_NE(page.str().find("<title>\r\nStatistik aller Figuren\r\n</title>"), std::string::npos);

    const std::string text = m_directory.File("statistik.txt");
    ASSERT_EQ(Tool({"stats", "--text", text}).exitCode, 0);
    // A category has a row of its own with empty cells, even "Leer" without any series, and an
    // empty row separates the categories. The umlaut is written as the single byte of code page
    // 1252.
    EXPECT_EQ(ReadAllText(text), "Serienname;Vorh.;Dopp.;Fehlt\r\nK\xFChe;;;\r\n1990/1 Alm;1;1;1\r\n"
                                 "2020/1 Stall;1;0;0\r\n;;;\r\nLeer;;;\r\n");
}

// One line per series, its category's lines in year order; a tab inside a name is written "\t" as in
// every table of the tool, a semicolon stays as it is, and a series without figures has no percent.
TEST_F(ListToolTest, StatsPrintsTheCompletenessOfEverySeries) {
    // From here on AddSeries puts its series under the new category.
    m_kuehe = AddObject(TypKategorie, "\xC4pfel; Birnen").Nummer;
    AddSeries("Tab\tim Namen", 1985);

    const ToolRun run = Tool({"stats", "--completeness"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Here "Vorhanden" includes doubled figures: Alm has Elsa and Lotte, 2 of 3, and 66.67 percent
    // is cut to 66. The category "Leer" gives no line because it has no series, and "Äpfel" comes
    // after "Kühe", so the categories are not sorted by name.
    EXPECT_EQ(run.out, "Kategorie\tSerie\tVorhanden\tFiguren\tProzent\n"
                       "Kühe\tAlm\t2\t3\t66\n"
                       "Kühe\tStall\t1\t1\t100\n"
                       "Äpfel; Birnen\tTab\\tim Namen\t0\t0\t\n");
    EXPECT_EQ(run.err, "");

    // The two options exclude each other in either order.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"stats", "--completeness", "--text", "a"},
          std::vector<std::string>{"stats", "--text", "a", "--completeness"}})
        EXPECT_EQ(Tool(wrong).exitCode, 2);
}

TEST_F(ListToolTest, WithoutDataFileNothingIsCreated) {
    // The fixture's records have already created the file, so it has to be removed first.
    std::filesystem::remove(m_dataFile);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"list"}, {"stats"}, {"stats", "--completeness"}})
        EXPECT_EQ(Tool(command).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(m_dataFile));
}

} // namespace
} // namespace vitrino::test
