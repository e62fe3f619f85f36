/*
 * Runs the tool's commands in process over a temporary collection and checks exit code, output and
 * error text together. Across the tests 0 stands for success, 1 for a command that failed, was
 * declined or found nothing, and 2 for arguments it does not accept. Commands that change much at
 * once run only with "--yes", and their tests run them first without it to show that the data stay
 * as they were. Parameterised fixtures cover searching, commands that only read, registering an
 * installation and wrong arguments.
 */
#include "RunTool.h"
#include "interchange/AutoSicherung.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "platform/ConfigFileRegistry.h"
#include "startup/CEinstellungsDatei.h"
#include "support/CollectionFixture.h"
#include "support/OtherProcessLock.h"
#include "support/ScopedEnvironment.h"
#include "support/WriteRefusal.h"

#include <cerrno>
#include <sstream>

namespace vitrino::test {
namespace {

using tool::RunTool;

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Gives each run streams of its own, so the texts of two runs in one test never mix.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunTool(args, out, err);
    return {code, out.str(), err.str()};
}

// Splits at line feeds and drops them; a last line without one is still returned, and an empty
// text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class RunToolTest : public CollectionTest {};

TEST_F(RunToolTest, DumpListsTheSlotsAsTheAdminViewDoes) {
    VitrinoObject kategorie = AddCatalogue(TypKategorie, "S\xFC\xDF", 100);
    // A tab, a backslash and a line break, the characters that would break a table of one line per
    // record and tabs between its cells.
    kategorie.SetText("a\tb\\c\r\nd");
    kategorie.Save();
    VitrinoObject weg = AddCatalogue(TypSerie, "weg", 200, kategorie.Nummer);
    // A deleted record leaves its slot in the file; "dump" passes over it, "dump --all" shows it.
    weg.Delete(-1);

    const ToolRun used = Tool({"dump"});
    EXPECT_EQ(used.exitCode, 0);
    const std::vector<std::string> lines = Lines(used.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "Belegt\tDnr\tNummer\tExtern\tName\tTyp\tSymbol\tid\tParent\tSerienFigur\tSame\tWert\tAnzahl\t"
              "Jahr\tZubehoer\tText\tPicture\tCreated\tReserve");
    // The special characters come out as \t, \\, \r and \n, so the record keeps to one line. The
    // date is the day the test clock stands at.
    EXPECT_EQ(lines[1],
              "1\t0\t1\t1\tSüß\t0\t-1\t100\t0\tfalse\t0\t0\t0\t0\t\ta\\tb\\\\c\\r\\nd\t\t15.12.2026\t");

    const ToolRun all = Tool({"dump", "--all"});
    ASSERT_EQ(Lines(all.out).size(), 3u);
    // The freed slot: "Belegt" is 0, its position in the file is 1, and it still shows its number
    // 2.
    EXPECT_TRUE(Lines(all.out)[2].starts_with("0\t1\t2\t")) << all.out;
}

TEST_F(RunToolTest, TalliesListsEveryEntryAfterARebuild) {
    const VitrinoObject kategorie = AddCatalogue(TypKategorie, "K", 100);
    const VitrinoObject serie = AddCatalogue(TypSerie, "S", 200, kategorie.Nummer);
    AddCatalogue(TypFigur, "F", 201, serie.Nummer);

    const ToolRun run = Tool({"tallies"});
    EXPECT_EQ(run.exitCode, 0);
    const std::vector<std::string> lines = Lines(run.out);
    // The header and two entries: the series and the category have one each, the figure F has none
    // of its own.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("Belegt\tDnr\tNummer\tExtern\tName\tTyp\tSymbol\tMeineAnzahl"))
        << lines[0];
    // The entries are not in the order of the data file: the series, number 2, stands at position
    // 0, and its category, number 1, at position 1.
    EXPECT_TRUE(lines[1].starts_with("1\t0\t2\t1\tS\t1\t")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("1\t1\t1\t0\tK\t0\t")) << lines[2];
}

TEST_F(RunToolTest, MergeReportsWhatItInsertedAndThenNothing) {
    // The series line names its category by the id 100, the figure line its series by the id 200,
    // so each parent stands in the package before its children.
    WritePaket(
        "[Kategorie]\r\n100,K,,\r\n[Serien]\r\n200,1990,1,S,100,,\r\n[Figuren]\r\n201,2,F,200,50,,,\r\n");
    const ToolRun first = Tool({"merge"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "Es wurden 1 neue Kategorie(n), 1 neue Serie(n) und 1 neue Figur(en) eingefügt.\n");
    EXPECT_EQ(first.err, "");

    // All three ids are known now, so the second run inserts nothing. It prints nothing either and
    // still counts as a success.
    const ToolRun again = Tool({"merge"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(AllObjects().size(), 3u);
}

TEST_F(RunToolTest, MergeTakesAGivenPackageAndFailsWithoutOne) {
    WritePaket("[Kategorie]\r\n100,K,,\r\n", "anderes.pak");
    // The path is relative to the working directory, which for these tests is the base directory.
    EXPECT_EQ(Tool({"merge", "paket/anderes.pak"}).exitCode, 0);
    EXPECT_EQ(AllObjects().size(), 1u);

    const ToolRun missing = Tool({"merge", "paket/fehlt.pak"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "Das Paket \"paket/fehlt.pak\" kann nicht gelesen werden.\n");
}

TEST_F(RunToolTest, MergeNotesTheRepeatsOfAnIdAndIgnoresThem) {
    // Two different names under the same id: the first one, K, is taken.
    WritePaket("[Kategorie]\r\n100,K,,\r\n100,L,,\r\n");
    const ToolRun first = Tool({"merge"});
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "Es wurden 1 neue Kategorie(n), 0 neue Serie(n) und 0 neue Figur(en) eingefügt.\n");
    const std::string note = "Die ID von Kategorie 100 \"L\" kommt im Paket schon vorher vor; der Eintrag "
                             "wird nicht übernommen.\n";
    // The note goes to the error output, but the exit code stays 0.
    EXPECT_EQ(first.err, note);

    // K is in the data file by now, yet the note about L comes again, because the repeat is inside
    // the package itself.
    const ToolRun again = Tool({"merge"});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err, note);
    EXPECT_EQ(AllObjects().size(), 1u);
}

TEST_F(RunToolTest, AMergeWhoseAppendsAnotherProcessHoldsSaysHowFarItGotAndFails) {
    WritePaket("[Kategorie]\r\n100,K,,\r\n");
    // The data file has to exist before the other process can lock a byte of it, and an empty one
    // makes a partly written record visible in its size.
    WriteAllBytes(m_dataFile, {});
    const OtherProcessLock appends(m_dataFile, kAppendLockByte, 1);
    const ToolRun run = Tool({"merge"});
    EXPECT_EQ(run.exitCode, 1);
    // How far the merge got goes to the normal output although the run failed. The first record
    // was already refused, so all three counts are 0.
    EXPECT_EQ(run.out,
              "Das Einfügen wurde abgebrochen: Ein Eintrag konnte nicht an die Datendatei angehängt "
              "werden (sie ist von einem anderen Programm belegt oder nicht beschreibbar). Bis dahin "
              "wurden 0 neue Kategorie(n), 0 neue Serie(n) und 0 neue Figur(en) eingefügt; die übrigen "
              "werden beim nächsten Abgleich eingefügt.\n");
    // Nothing was appended, not even the start of a record.
    EXPECT_EQ(std::filesystem::file_size(m_dataFile), 0u);
}

TEST_F(RunToolTest, MergeRefusesWhatIsNoPackageFile) {
    // /dev/zero never ends, so reading it to the end would never finish. The first line gives the
    // reason, the second is the one a missing package gets too.
    const ToolRun run = Tool({"merge", "/dev/zero"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Das Paket \"/dev/zero\" ist keine gewöhnliche Datei und wird nicht gelesen.\n"
                       "Das Paket \"/dev/zero\" kann nicht gelesen werden.\n");
}

TEST_F(RunToolTest, WritersRefuseATextThePackageCannotHold) {
    // Commas separate the fields of a package line, so this name would be read back as two fields.
    AddCatalogue(TypKategorie, "Fuchs, rot", 100);
    for (const char* command : {"write-package", "write-test-package"}) {
        const ToolRun run = Tool({command, "neu.pak"});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.err.find("Kategorie 100 \"Fuchs, rot\"") != std::string::npos) << run.err;
        // The refusal must leave no file behind, not even an empty or half-written one.
        EXPECT_FALSE(std::filesystem::exists(m_directory.File("neu.pak"))) << command;
    }
}

TEST_F(RunToolTest, WritePackageWritesTheDataFileAsAPackage) {
    const VitrinoObject kategorie = AddCatalogue(TypKategorie, "K", 100);
    AddCatalogue(TypSerie, "S", 500, kategorie.Nummer);
    // A category and a series go in. Both packages are read back with the program's own loader,
    // and each has to hold 2 entries.
    EXPECT_EQ(Tool({"write-package", "voll.pak"}).exitCode, 0);
    EXPECT_EQ(Tool({"write-test-package", "test.pak"}).exitCode, 0);
    PaketTabelle paket;
    ASSERT_TRUE(vitrino::LoadPaket(m_directory.File("voll.pak"), paket));
    EXPECT_EQ(paket.GetCount(), 2);
    ASSERT_TRUE(vitrino::LoadPaket(m_directory.File("test.pak"), paket));
    EXPECT_EQ(paket.GetCount(), 2);

    // The folder of the target does not exist and is not created.
    const ToolRun failed = Tool({"write-package", "fehlt/voll.pak"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Die Datei \"fehlt/voll.pak\" kann nicht geschrieben werden.\n");
}

TEST_F(RunToolTest, RecalcIdsRunsOnlyWhenTheQuestionIsAnsweredYes) {
    // 7 is an id that the recalculation does not give: the first category gets 100, so it is plain
    // whether it ran.
    AddCatalogue(TypKategorie, "K", 7);
    // Without "--yes" the question is still written to the error output, but it counts as answered
    // with no.
    const ToolRun declined = Tool({"recalc-ids"});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_EQ(declined.err,
              "Achtung, alle IDs werden neu berechnet, nur verwenden falls noch kein Release draussen "
              "ist!\nDie IDs wurden nicht neu berechnet.\n");
    EXPECT_EQ(AllObjects()[0].id, 7);

    const ToolRun confirmed = Tool({"--yes", "recalc-ids"});
    EXPECT_EQ(confirmed.exitCode, 0);
    EXPECT_TRUE(confirmed.err.ends_with("ready\n"));
    EXPECT_EQ(AllObjects()[0].id, 100);
}

TEST_F(RunToolTest, VersionPrintsTheDataVersionAndItsText) {
    EXPECT_EQ(Tool({"version"}).out, "DataVersion\tVersionText\n200\t2.00\n");
}

TEST_F(RunToolTest, DirectoryOptionWorksThereAndGivesTheWorkingDirectoryBack) {
    AddCatalogue(TypKategorie, "Dort", 100);
    // Moves away from the test's directory, so that "dump" can find the data file only through
    // "-C".
    std::filesystem::current_path("/");
    const ToolRun run = Tool({"-C", m_directory.Path().string(), "dump"});
    EXPECT_EQ(run.exitCode, 0);
    // An ASSERT, because the next line reads the second entry.
    ASSERT_EQ(Lines(run.out).size(), 2u);
    EXPECT_NE(Lines(run.out)[1].find("Dort"), std::string::npos);
    // The tool runs inside the test process, so a directory it did not change back would stay in
    // force for whatever runs next.
    EXPECT_EQ(std::filesystem::current_path(), "/");
}

TEST_F(RunToolTest, ADiskErrorTheCoreShowsMakesTheCommandFail) {
    // Without its folder the data file cannot be opened. The message comes from the core, and the
    // exit code has to follow from it.
    std::filesystem::remove_all(m_directory.Path() / "daten");
    const ToolRun run = Tool({"dump"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("vitrino.dat"), std::string::npos) << run.err;
}

TEST_F(RunToolTest, HelpGoesToTheOutput) {
    const ToolRun run = Tool({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("Aufruf: vitrinotool")) << run.out;
}

TEST_F(RunToolTest, BackupAndRestoreRunAsTheirDialogsDo) {
    // The picture's file has to lie in "bilder/" and be named by a record; together with the data
    // file that makes the 2 files reported.
    std::filesystem::create_directories(m_directory.Path() / "bilder");
    WriteAllBytes(m_directory.File("bilder/eigen.jpg"), {'j', 'p', 'g'});
    VitrinoObject own = AddObject(TypKategorie, "Eigene");
    own.SetPicture("eigen.jpg");
    ASSERT_TRUE(own.Save());
    const TempDir backup;
    const std::string directory = backup.Path().string();

    const ToolRun saved = Tool({"backup", directory});
    EXPECT_EQ(saved.exitCode, 0);
    // The folder is given without a trailing slash and appears with one, here and in the setting.
    EXPECT_EQ(saved.err, "2 Datei(en) wurden erfolgreich gesichert nach " + directory + "/.\n");
    EXPECT_EQ(CEinstellungsDatei().Get(settings::Backup), directory + "/");

    const ToolRun restored = Tool({"restore", directory});
    EXPECT_EQ(restored.exitCode, 0);
    EXPECT_EQ(restored.err, "2 Datei(en) wurden erfolgreich wiederhergestellt.\n");

    // A backup folder that does not exist.
    const ToolRun failed = Tool({"restore", directory + "/fehlt"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.err.starts_with("Fehler beim Wiederherstellen.")) << failed.err;
}

// The automatic backups as the dialog lists them; one restored by its bare name, which can never
// lead out of "daten/sicherungen/".
TEST_F(RunToolTest, BackupsListsTheAutomaticBackupsAndRestoreAutoTakesOne) {
    AddObject(TypKategorie, "Gesichert");
    ASSERT_EQ(MakeAutoBackup(10), 1);
    // Taken now, because the next record makes the data file larger, while the first backup keeps
    // this size.
    const auto bytes = std::filesystem::file_size(m_dataFile);
    // The name of a backup is built from date and time, so the clock has to move on for the second
    // one to get a name of its own. The first was made at the clock's starting time, 15.12.2026,
    // 12:00:00.
    m_clock.Set({16, 12, 2026}, {8, 30, 5});
    AddObject(TypKategorie, "Danach");
    ASSERT_EQ(MakeAutoBackup(10), 1);
    // A foreign file in the backup folder: it must not be listed, and below it must not be
    // restored.
    WriteAllText(AutoBackupDirectory() + "liesmich.txt", "keine Sicherung");

    const ToolRun listed = Tool({"backups"});
    EXPECT_EQ(listed.exitCode, 0);
    // The newest backup comes first. Its size is that of the present data file, since nothing has
    // been added after it was made.
    EXPECT_EQ(Lines(listed.out),
              (std::vector<std::string>{"Name\tDatum\tBytes",
                                        "vitrino-20261216-083005.dat\t2026-12-16 08:30:05\t" +
                                            std::to_string(std::filesystem::file_size(m_dataFile)),
                                        "vitrino-20261215-120000.dat\t2026-12-15 12:00:00\t" +
                                            std::to_string(bytes)}));

    const ToolRun restored = Tool({"restore", "--auto", "vitrino-20261215-120000.dat"});
    EXPECT_EQ(restored.exitCode, 0);
    EXPECT_EQ(restored.err, "1 Datei(en) wurden erfolgreich wiederhergestellt.\n");
    // The older backup knows only "Gesichert"; "Danach" is gone again.
    EXPECT_EQ(AllObjects().size(), 1u);

    // A path that leads up to the data file itself, a file that does exist in the folder but is no
    // backup, and a good name with a path behind it.
    for (const char* name : {"../vitrino.dat", "liesmich.txt", "vitrino-20261215-120000.dat/.."}) {
        SCOPED_TRACE(name);
        const ToolRun refused = Tool({"restore", "--auto", name});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err,
                  std::string("„") + name +
                      "“ ist keine automatische Sicherung im Ordner „daten/sicherungen“. Es wurde "
                      "nichts verändert.\n");
    }
    EXPECT_EQ(AllObjects().size(), 1u);
}

TEST_F(RunToolTest, UndoRestorePutsTheSafetyCopyBackOnlyWhenAnsweredYes) {
    // Even a confirmed command fails as long as no restore has left a safety copy.
    const ToolRun none = Tool({"--yes", "undo-restore"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.starts_with("Es gibt keine Sicherheitskopie \"" + m_directory.File("daten/")))
        << none.err;

    AddObject(TypKategorie, "Vorher");
    // The data with one record; this is the state the undo has to bring back.
    const std::vector<unsigned char> before = ReadAllBytes(m_dataFile);
    const TempDir backup;
    AddObject(TypKategorie, "Gesichert");
    ASSERT_EQ(Tool({"backup", backup.Path().string()}).exitCode, 0);
    // The backup was made with two records. Writing the old bytes back makes the present data
    // differ from it, so that the restore really changes something.
    WriteAllBytes(m_dataFile, before);
    // The file was changed behind the back of the global object, which has to drop what it knows
    // of the longer version.
    g_objektDatei.Reset();
    ASSERT_EQ(Tool({"restore", backup.Path().string()}).exitCode, 0);
    const std::vector<unsigned char> restored = ReadAllBytes(m_dataFile);
    // If both states were equal, the comparisons below would prove nothing.
    ASSERT_NE(restored, before);

    const ToolRun declined = Tool({"undo-restore"});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_TRUE(declined.err.starts_with("Wollen Sie die letzte Wiederherstellung bzw. Datenübernahme "
                                         "rückgängig machen? Die Daten werden auf den Stand vom "))
        << declined.err;
    // The question alone must not touch the data file.
    EXPECT_EQ(ReadAllBytes(m_dataFile), restored);

    const ToolRun confirmed = Tool({"--yes", "undo-restore"});
    EXPECT_EQ(confirmed.exitCode, 0);
    EXPECT_NE(confirmed.err.find("Die Daten wurden auf den Stand vom "), std::string::npos) << confirmed.err;
    EXPECT_EQ(ReadAllBytes(m_dataFile), before);
    // The restored data are kept in turn: going back again brings them back.
    EXPECT_EQ(ReadAllBytes(m_directory.File("daten/vitrino-sicherheitskopie.dat")), restored);
}

TEST_F(RunToolTest, TakeoverRunsOnlyWhenTheWarningIsAnsweredYes) {
    const TempDir v1;
    // A single category record of the old format; its name begins at byte 12 and ends at the zero
    // after "K".
    std::vector<unsigned char> kategorie(168, 0);
    kategorie[0] = 1;
    kategorie[12] = 'K';
    WriteAllBytes(v1.File("kateg.dat"), kategorie);

    const ToolRun declined = Tool({"takeover", v1.Path().string()});
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_TRUE(declined.err.starts_with("Achtung, wenn Sie fortfahren")) << declined.err;
    // Declining leaves no record behind, not even an empty one.
    EXPECT_TRUE(AllObjects().empty());

    const ToolRun confirmed = Tool({"--yes", "takeover", v1.Path().string()});
    EXPECT_EQ(confirmed.exitCode, 0);
    EXPECT_NE(confirmed.err.find("1 Kategorie(n), 0 Serie(n) und 0 Figur(en) wurden neu angelegt"),
              std::string::npos)
        << confirmed.err;
    ASSERT_EQ(AllObjects().size(), 1u);
    EXPECT_EQ(AllObjects()[0].GetName(), "K");
}

// The search over a small collection: (text, names found in file order); no name means exit 1.
struct SearchCase {
    const char* text;
    std::vector<std::string> found;
};

// Uses WithParamInterface because RunToolTest already derives from the test base class;
// TestWithParam would bring that class in a second time.
class SearchCommandTest : public RunToolTest, public ::testing::WithParamInterface<SearchCase> {
protected:
    SearchCommandTest() {
        const VitrinoObject kategorie = AddObject(TypKategorie, "Serie 1999"); // categories are never found
        VitrinoObject wald = AddObject(TypSerie, "Waldtiere", kategorie.Nummer);
        wald.Jahr = 2003;
        wald.Save();
        VitrinoObject neunziger = AddObject(TypSerie, "Neunziger", kategorie.Nummer);
        neunziger.Jahr = 1995;
        neunziger.Save();
        // The figures are made so that the hits come from different fields: Rotkäppchen from her
        // name or her price 1.50, Wolf from his accessory. Jäger's price is printed as 19.99,
        // which does not contain "199", but his picture's name does.
        AddFigure("Rotk\xE4ppchen", wald.Nummer, "", 150, "");
        AddFigure("Wolf", wald.Nummer, "rote M\xFCtze", 0, "");
        AddFigure("J\xE4ger", neunziger.Nummer, "Rot", 1999, "jaeger199.jpg");
    }
    void AddFigure(const char* name, std::int32_t series, const char* zubehoer, std::int32_t wert,
                   const char* picture) {
        VitrinoObject figure = AddObject(TypFigur, name, series);
        figure.SetZubehoer(zubehoer);
        figure.Wert = wert;
        figure.SetPicture(picture);
        figure.Save();
    }
};

TEST_P(SearchCommandTest, FindsWhatTheSearchDialogFinds) {
    const ToolRun run = Tool({"search", GetParam().text});
    const std::vector<std::string> lines = Lines(run.out);
    std::vector<std::string> found;
    // Begins at 1 to pass over the header. The name is the third cell, so the first two are read
    // only to get past them.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::istringstream cells(lines[line]);
        std::string nummer, typ, name;
        std::getline(cells, nummer, '\t');
        std::getline(cells, typ, '\t');
        std::getline(cells, name, '\t');
        found.push_back(name);
    }
    EXPECT_EQ(found, GetParam().found);
    // A search without a hit exits with 1 like a failure, but writes no error text and still
    // prints the header.
    EXPECT_EQ(run.exitCode, GetParam().found.empty() ? 1 : 0);
    EXPECT_EQ(run.err, "");
    // Stops here if nothing was printed, because lines[0] would not exist.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Nummer\tTyp\tName\tParent\tSerie/Kategorie");
}

// "2003" is found in the year of a series, and "199" in the year 1995. "eur" finds nothing, so the
// currency is not part of the searched price. "KÄPPCHEN" shows that umlauts are lowered too. The
// tests are named by index, because the texts hold dots and spaces, which a test name may not
// contain.
INSTANTIATE_TEST_SUITE_P(
    Texts, SearchCommandTest,
    ::testing::Values(SearchCase{"2003", {"Waldtiere"}}, SearchCase{"1.50", {"Rotkäppchen"}},
                      // only the name is lowered: the accessory "Rot" is found by neither spelling
                      SearchCase{"Rot", {"Rotkäppchen", "Wolf"}}, SearchCase{"rot", {"Rotkäppchen", "Wolf"}},
                      SearchCase{"199", {"Neunziger", "Jäger"}}, SearchCase{"eur", {}},
                      SearchCase{"KÄPPCHEN", {"Rotkäppchen"}}, SearchCase{"Serie 1999", {}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(RunToolTest, SearchRowsNameTheParentAndRefuseTextsTheDialogRefuses) {
    const VitrinoObject kategorie = AddObject(TypKategorie, "Tiere");
    const VitrinoObject serie = AddObject(TypSerie, "Waldtiere", kategorie.Nummer);
    const ToolRun run = Tool({"search", "wald"});
    // The series has number 2 and type 1; its parent is given both as number 1 and by name.
    EXPECT_EQ(Lines(run.out).at(1), "2\t1\tWaldtiere\t1\tTiere");

    const ToolRun empty = Tool({"search", ""});
    // An unusable text exits with 2, unlike a search without a hit, which exits with 1.
    EXPECT_EQ(empty.exitCode, 2);
    EXPECT_EQ(empty.err, "Bitte geben Sie einen Suchbegriff ein.\n");
    const ToolRun tooLong = Tool({"search", std::string(101, 'a')});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_EQ(tooLong.err, "Der Suchbegriff darf höchstens 100 Zeichen lang sein.\n");
    // Exactly at the limit the text is searched for; the 1 means that nothing was found.
    EXPECT_EQ(Tool({"search", std::string(100, 'a')}).exitCode, 1) << "100 characters are searched";
    EXPECT_EQ(Tool({"search"}).exitCode, 2);
    EXPECT_EQ(serie.Parent, kategorie.Nummer);
}

// Commands that only read the data file.
class ReadingCommandTest : public RunToolTest, public ::testing::WithParamInterface<const char*> {};

// No record has been added, so there is no data file yet. A command that only reads has to report
// this and must not create an empty file on the way.
TEST_P(ReadingCommandTest, NeverCreatesAMissingDataFile) {
    const ToolRun run = Tool({GetParam()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Der folgende Fehler ist aufgetreten:\nDatei nicht gefunden\n" + m_dataFile + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(m_dataFile));
}

TEST_P(ReadingCommandTest, ReadsADataFileThatCannotBeWritten) {
    const VitrinoObject kategorie = AddCatalogue(TypKategorie, "K", 100);
    AddCatalogue(TypSerie, "S", 200, kategorie.Nummer);
    // The output with a writable file is the measure for the runs below.
    const ToolRun writable = Tool({GetParam()});
    ASSERT_EQ(writable.exitCode, 0);
    const std::vector<unsigned char> before = ReadAllBytes(m_dataFile);
    // A read-only file system and missing permission are reported by different error codes; both
    // have to lead to plain reading.
    for (const int error : {EROFS, EACCES}) {
        // Drops the state left by the previous run, so that the refusal meets a command that
        // starts afresh. The refusal itself ends with each pass of the loop.
        g_objektDatei.Reset();
        const ScopedWriteRefusal readOnly(error);
        const ToolRun run = Tool({GetParam()});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, writable.out);
        EXPECT_EQ(run.err, "");
    }
    EXPECT_EQ(ReadAllBytes(m_dataFile), before);
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadingCommandTest, ::testing::Values("dump", "tallies"));

TEST_F(RunToolTest, AMergeIntoADeviceStoresNothingAndFails) {
    WritePaket("[Kategorie]\r\n100,K,,\r\n");
    // The null device accepts every write and keeps nothing, so a merge that simply wrote to it
    // would report success and lose all entries.
    std::filesystem::create_symlink("/dev/null", m_dataFile);
    const ToolRun run = Tool({"merge"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Der folgende Fehler ist aufgetreten:\nUngültiger Dateiname\n" + m_dataFile),
              std::string::npos)
        << run.err;
    // The link still stands, so the merge did not replace it by a new data file.
    EXPECT_TRUE(std::filesystem::is_symlink(m_dataFile));
}

// "register DIR" as a first installation, a later one, and with a registry that cannot be written.
struct RegisterCase {
    const char* name;
    const char* pathBefore; // "Path" already entered, nullptr: none
    bool configBlocked;     // a plain file stands where the registry's folder belongs
    const char* directory;  // the argument, relative to the base directory
    int exitCode;
    const char* error;     // on err, "%s" for the registry file
    const char* pathAfter; // "%s" for the base directory
    int updateAfter;
    int versionAfter; // the data version a later update bundle compares with its own; 0: none
};

// The test framework prints this name when a case fails, instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RegisterCase& c) {
    return out << c.name;
}

class RegisterTest : public RunToolTest, public ::testing::WithParamInterface<RegisterCase> {
protected:
    // Leads the registry file into the test's directory, away from the settings of the user who
    // runs the tests. The base class is constructed first, so m_directory exists by now.
    ScopedEnvironment m_config{"XDG_CONFIG_HOME", m_directory.File("konfig").c_str()};

    // Replaces the first "%s" only; a text without one comes back unchanged, so an expected empty
    // text stays empty.
    static std::string Filled(const char* text, const std::string& value) {
        std::string filled = text;
        if (const std::size_t at = filled.find("%s"); at != std::string::npos)
            filled.replace(at, 2, value);
        return filled;
    }
};

TEST_P(RegisterTest, EntersTheInstallationOnlyTheFirstTime) {
    const RegisterCase& c = GetParam();
    std::filesystem::create_directories(m_directory.Path() / "installation");
    Registry& registry = GetRegistry();
    // Sets up an earlier installation. "Update" is written as 0, so that a second registration
    // which set it to 1 would be noticed.
    if (c.pathBefore) {
        ASSERT_TRUE(registry.WriteProfileString("Programm", "Path", c.pathBefore));
        ASSERT_TRUE(registry.WriteProfileInt("Programm", "Update", 0));
    }
    // A plain file in place of the folder stops everyone; taking away permissions would not stop
    // root.
    if (c.configBlocked) {
        std::filesystem::create_directories(m_directory.Path() / "konfig");
        WriteAllBytes(m_directory.File("konfig/Vitrino"), {'x'});
    }

    const ToolRun run = Tool({"register", c.directory});
    EXPECT_EQ(run.exitCode, c.exitCode);
    // The file's path depends on the test's directory, so it is asked for here and filled into the
    // expected text.
    EXPECT_EQ(run.err, Filled(c.error, ConfigFileRegistry::GetFilePath()));
    EXPECT_EQ(run.out, "");
    // Read back with empty or zero defaults, so an entry that was never made gives the same values
    // as the failing cases expect.
    EXPECT_EQ(registry.GetProfileString("Programm", "Path", ""),
              Filled(c.pathAfter, std::filesystem::current_path().string()));
    EXPECT_EQ(registry.GetProfileInt("Programm", "Update", 0), c.updateAfter);
    EXPECT_EQ(registry.GetProfileInt("Programm", "Version", 0), c.versionAfter);
}

// The path is entered as an absolute one with a single slash at the end, whether the argument was
// "installation" or "./installation/". The 200 is the data version the "version" command prints.
// In the repeated case the old path stays although another folder was given, and no version is
// entered.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterTest,
    ::testing::Values(
        RegisterCase{"FirstTime", nullptr, false, "installation", 0, "", "%s/installation/", 1, 200},
        RegisterCase{"FirstTimeGivenWithTrailingSlash", nullptr, false, "./installation/", 0, "",
                     "%s/installation/", 1, 200},
        RegisterCase{"AgainAfterTheFirstStart", "/alt/", false, "installation", 0, "", "/alt/", 0, 0},
        RegisterCase{"RegistryNotWritable", nullptr, true, "installation", 1,
                     "Die Installation konnte nicht in der Datei \"%s\" eingetragen werden. Bitte "
                     "prüfen Sie, ob Sie in diesen Ordner schreiben dürfen und ob genügend freier "
                     "Speicherplatz zur Verfügung steht.\n",
                     "", 0, 0},
        RegisterCase{"NoSuchDirectory", nullptr, false, "fehlt", 1, "\"fehlt\" ist kein Verzeichnis.\n", "",
                     0, 0}),
    [](const ::testing::TestParamInfo<RegisterCase>& info) { return std::string(info.param.name); });

struct UsageCase {
    std::vector<std::string> args;
    int exitCode;
    const char* error; // the first line on err
};

// The brackets show where each argument begins and ends, so an empty one or one with spaces can be
// seen.
std::ostream& operator<<(std::ostream& out, const UsageCase& c) {
    for (const std::string& arg : c.args)
        out << '[' << arg << ']';
    return out;
}

class ToolUsageTest : public RunToolTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(ToolUsageTest, RefusesWhatItCannotRun) {
    const ToolRun run = Tool(GetParam().args);
    EXPECT_EQ(run.exitCode, GetParam().exitCode);
    // at(0) throws when nothing was written, so a missing message fails the test instead of
    // reading past the end.
    EXPECT_EQ(Lines(run.err).at(0), GetParam().error);
    EXPECT_EQ(run.out, "");
}

// All cases exit with 2 except the one whose directory does not exist: its arguments are well
// formed, and it fails only when they are carried out. Without arguments the usage text goes to
// the error output, while "--help" sends it to the normal one. "restore --auto" is refused because
// the name of the backup is missing.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ToolUsageTest,
    ::testing::Values(UsageCase{{}, 2, "Aufruf: vitrinotool [-C VERZEICHNIS] [--yes] BEFEHL ..."},
                      UsageCase{{"bogus"}, 2, "Unbekannter Befehl \"bogus\"."},
                      UsageCase{{"--frage", "dump"}, 2, "Falsche Argumente für \"--frage\"."},
                      UsageCase{{"-C"}, 2, "Falsche Argumente für \"-C\"."},
                      UsageCase{{"-C", "/gibt/es/nicht", "dump"},
                                1,
                                "In das Verzeichnis \"/gibt/es/nicht\" kann nicht gewechselt werden."},
                      UsageCase{{"dump", "--alle"}, 2, "Falsche Argumente für \"dump\"."},
                      UsageCase{{"merge", "a", "b"}, 2, "Falsche Argumente für \"merge\"."},
                      UsageCase{{"write-package", "a", "b"}, 2, "Falsche Argumente für \"write-package\"."},
                      UsageCase{{"recalc-ids", "jetzt"}, 2, "Falsche Argumente für \"recalc-ids\"."},
                      UsageCase{{"register"}, 2, "Falsche Argumente für \"register\"."},
                      UsageCase{{"register", "a", "b"}, 2, "Falsche Argumente für \"register\"."},
                      UsageCase{{"tallies", "x"}, 2, "Falsche Argumente für \"tallies\"."},
                      UsageCase{{"version", "x"}, 2, "Falsche Argumente für \"version\"."},
                      UsageCase{{"backup"}, 2, "Falsche Argumente für \"backup\"."},
                      UsageCase{{"restore", "a", "b"}, 2, "Falsche Argumente für \"restore\"."},
                      UsageCase{{"restore", "--auto"}, 2, "Falsche Argumente für \"restore\"."},
                      UsageCase{{"backups", "alle"}, 2, "Falsche Argumente für \"backups\"."},
                      UsageCase{{"takeover"}, 2, "Falsche Argumente für \"takeover\"."},
                      UsageCase{{"undo-restore", "a"}, 2, "Falsche Argumente für \"undo-restore\"."}));

} // namespace
} // namespace vitrino::test
