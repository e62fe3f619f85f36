#include "RunTool.h"
#include "interchange/ListenAusgabe.h"
#include "model/ListenAuswahl.h"
#include "model/Statistik.h"
#include "startup/CEinstellungsDatei.h"
#include "support/CollectionFixture.h"

#include <sstream>

namespace vitrino::test {
namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool::RunTool(args, out, err);
    return {code, out.str(), err.str()};
}

std::string FileText(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadAllBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Category "Kühe" with a series of 1990 (a missing, an owned and a doubled figure, and a variant)
// and one of 2020; category "Leer" without series.
class ListToolTest : public CollectionTest {
protected:
    ListToolTest() {
        m_kuehe = AddObject(TypKategorie, "K\xFChe").Nummer;
        AddObject(TypKategorie, "Leer");
        m_serie = AddSeries("Alm", 1990);
        AddItem(m_serie, "Berta", 0, TypFigur);
        AddItem(m_serie, "Elsa", 1, TypFigur);
        AddItem(m_serie, "Lotte", 3, TypFigur);
        AddItem(m_serie, "Lila", 2, TypVariante);
        AddItem(AddSeries("Stall", 2020), "Erna", 1, TypFigur);
    }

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
        item.Wert = 125;
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Save());
    }

    std::int32_t m_kuehe = 0;
    std::int32_t m_serie = 0;
};

TEST_F(ListToolTest, ListPrintsTitleColumnsAndRowsForTheStoredChoices) {
    const CEinstellungsDatei settings;
    settings.Set(settings::ListenTyp, ListeMeineSammlung);
    settings.Set(settings::ListenBis, 2000);
    settings.Set(settings::ListenVarianten, 1);
    settings.Set(settings::ListenDoppeltX, 1);

    const ToolRun run = Tool({"list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, " Kühe\\nMeine Figuren zwischen 1981 und 2000\n"
                       "Name der Figur\tKatalogwert\tMeine Anzahl\tDoppelte\tFehlt\n"
                       "<group>1990 Nr.1 Alm\t\t\t\t\n"
                       "Elsa\t1.25 EUR\t1 Stück\t\t\n"
                       "Lotte\t1.25 EUR\t3 Stück\t<green>X\t\n"
                       "Lila\t1.25 EUR\t2 Stück\t<green>X\t\n");
}

TEST_F(ListToolTest, OptionsOverrideTheSettingsAndAreNotStored) {
    const ToolRun run = Tool({"list", "--kind", "2", "--from", "1990", "--to", "1990", "--count-x",
                              "--category", std::to_string(m_kuehe)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, " Kühe\\nFehlende Figuren zwischen 1990 und 1990\n"
                       "Name der Figur\tKatalogwert\tMeine Anzahl\tDoppelte\tFehlt\n"
                       "<group>1990 Nr.1 Alm\t\t\t\t\n"
                       "Berta\t1.25 EUR\t\t\t<red>X\n");
    EXPECT_FALSE(std::filesystem::exists(CEinstellungsDatei().GetPath()));
}

TEST_F(ListToolTest, ListFilesHoldTheBytesOfTheWriters) {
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
    EXPECT_EQ(FileText(html), page.str());

    EXPECT_EQ(Tool({"list", "--text", text, "--category", "-1", "--variants"}).exitCode, 0);
    EXPECT_TRUE(FileText(text).starts_with("Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n"
                                           "1990 Nr.1 Alm;;;;\r\nBerta;1.25 EUR;;;X\r\n"));
    std::ostringstream lines;
    WriteText(lines, liste);
    EXPECT_EQ(FileText(text), lines.str());
}

TEST_F(ListToolTest, WrongArgumentsExitWithTwo) {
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
        {"list", "Alle"},
        {"list", "--farbig"},
        {"stats", "--text"},
        {"stats", "--kind", "1"},
        {"stats", "--html", "a", "b"},
    };
    for (const std::vector<std::string>& args : wrong) {
        const ToolRun run = Tool(args);
        EXPECT_EQ(run.exitCode, 2) << args[1];
        EXPECT_TRUE(run.err.starts_with("Falsche Argumente für \"" + args[0] + "\".")) << run.err;
    }
}

TEST_F(ListToolTest, AFileThatCannotBeWrittenFails) {
    const std::string folder = m_directory.Path().string();
    for (const char* command : {"list", "stats"}) {
        const ToolRun run = Tool({command, "--text", folder});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "Die Datei \"" + folder + "\" kann nicht geschrieben werden.\n");
    }
}

TEST_F(ListToolTest, StatsPrintsTheCountsAndTheSentence) {
    const ToolRun run = Tool({"stats"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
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
    EXPECT_EQ(FileText(html), page.str());
    EXPECT_NE(page.str().find("<title>\r\nStatistik aller Figuren\r\n</title>"), std::string::npos);

    const std::string text = m_directory.File("statistik.txt");
    ASSERT_EQ(Tool({"stats", "--text", text}).exitCode, 0);
    EXPECT_EQ(FileText(text), "Serienname;Vorh.;Dopp.;Fehlt\r\nK\xFChe;;;\r\n1990/1 Alm;1;1;1\r\n"
                              "2020/1 Stall;1;0;0\r\n;;;\r\nLeer;;;\r\n");
}

TEST_F(ListToolTest, WithoutDataFileNothingIsCreated) {
    std::filesystem::remove(m_dataFile);
    for (const char* command : {"list", "stats"})
        EXPECT_EQ(Tool({command}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(m_dataFile));
}

} // namespace
} // namespace vitrino::test
