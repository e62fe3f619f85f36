/*
 * Runs the trade command in-process against a small collection and two partner lists, and judges
 * it by its exit code and by what it writes to its two streams. The fixture builds one series
 * whose figures differ in count, so that one can be got from the partner and another given. The
 * tests cover the printed lists, a kind set by option, the output formats and two kinds of
 * failure: exit code 2 for wrong arguments, 1 for a file that is no list.
 */
#include "RunTool.h"
#include "interchange/ListenAusgabe.h"
#include "interchange/TauschAbgleich.h"
#include "model/RebuildTables.h"
#include "support/CollectionFixture.h"
#include "text/TextCodec.h"

#include <sstream>

namespace vitrino::test {
namespace {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Hands the command string streams instead of the console, so that a test can compare both outputs
// exactly.
ToolRun Tool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = tool::RunTool(args, out, err);
    return {code, out.str(), err.str()};
}

const std::string kHeader = "Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n";

// Series "Alm" of 1990 with Berta (missing), Elsa (one) and Lotte (three); a partner who has Berta
// twice and misses Lotte, in a doubles and a missing list.
class TradeToolTest : public CollectionTest {
protected:
    TradeToolTest() {
        VitrinoObject series = AddObject(TypSerie, "Alm", AddObject(TypKategorie, "K\xFChe").Nummer);
        series.Jahr = 1990;
        series.Anzahl = 1;
        EXPECT_TRUE(series.Save());
        // Only the first pair spells out its type; the element type is deduced from it and the
        // other braces convert to it.
        for (const auto& [name, anzahl] : {std::pair{"Berta", 0}, {"Elsa", 1}, {"Lotte", 3}}) {
            VitrinoObject item = AddObject(TypFigur, name, series.Nummer);
            item.Anzahl = anzahl;
            item.Wert = 125;
            EXPECT_TRUE(item.Save());
        }
        // The literal is split after \xFC because a hex escape takes every hex digit that follows,
        // and the c of "ck" is one.
        WriteAllText(m_doubles, kHeader + "1990 Nr.1 Alm;;;;\r\nBerta;1.25 EUR;2 St\xFC"
                                          "ck;1x doppelt;\r\n");
        // Zora belongs to no figure of the collection, so she has to turn up in the closing note.
        WriteAllText(m_missing, kHeader + "1990 Nr.1 Alm;;;;\r\nLotte;1.25 EUR;;;X\r\nZora;;;;X\r\n");
    }

    // Default initialisers run before the constructor body, so both paths are set when it writes
    // the files.
    std::string m_doubles = m_directory.File("doppelte.txt");
    std::string m_missing = m_directory.File("fehlende.txt");
};

TEST_F(TradeToolTest, PrintsBothListsAndTheNote) {
    // No option names the kind of either list; the lines "gelesen als" show what each was taken
    // for.
    const ToolRun run = Tool({"trade", m_doubles, m_missing});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The \\n in the titles is a literal backslash and n, not a line break. Lotte is owned three
    // times and one is kept, hence 2x doppelt; Berta is owned zero times and the partner has one
    // to spare.
    EXPECT_EQ(run.out,
              " Tausch mit doppelte.txt und fehlende.txt\\nDas kann ich bekommen\n"
              "Name der Figur\tKatalogwert\tBeim Partner\n"
              "<group>1990 Nr.1 Alm\t\t\n"
              "Berta\t1.25 EUR\t<green>1x doppelt\n"
              " Tausch mit doppelte.txt und fehlende.txt\\nDas kann ich geben\n"
              "Name der Figur\tKatalogwert\tMeine Anzahl\tDoppelte\n"
              "<group>1990 Nr.1 Alm\t\t\t\n"
              "Lotte\t1.25 EUR\t3 Stück\t<green>2x doppelt\n"
              "doppelte.txt: gelesen als Doppelte des Partners, 1 Figur(en)\n"
              "fehlende.txt: gelesen als Fehlende des Partners, 2 Figur(en)\n"
              "1 Figur(en) der Partnerliste gehören zu keiner Figur Ihrer Sammlung (unbekannte Serie "
              "oder anders benannte Figur): Zora (1990 Nr.1 Alm)\n");
}

TEST_F(TradeToolTest, ANamedKindAndOneListOnly) {
    // The doubles list named as missing: Berta is then looked for, and nothing is to be got.
    const ToolRun run = Tool({"trade", "--missing", m_doubles, "--get"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // With --get alone the title and column headings still appear although no row follows, and the
    // title names just the one file.
    EXPECT_EQ(run.out, " Tausch mit doppelte.txt\\nDas kann ich bekommen\n"
                       "Name der Figur\tKatalogwert\tBeim Partner\n"
                       "doppelte.txt: gelesen als Fehlende des Partners, 1 Figur(en)\n"
                       "Jede Figur der Partnerliste gehört zu einer Figur Ihrer Sammlung.\n");
}

TEST_F(TradeToolTest, WritesOneListAsTheListsAreWritten) {
    // Automatisch matches the calls below, which give no kind either, so both sides work on the
    // same reading of the lists.
    const std::vector<PartnerListe> listen = {*LiesPartnerListe(m_doubles, PartnerArt::Automatisch),
                                              *LiesPartnerListe(m_missing, PartnerArt::Automatisch)};
    RebuildTables();
    const TauschErgebnis ergebnis = GleicheAb(listen, AlleFigurenZumTausch());

    const std::string text = m_directory.File("geben.txt");
    EXPECT_EQ(Tool({"trade", m_doubles, m_missing, "--give", "--text", text}).exitCode, 0);
    std::ostringstream expectedText;
    WriteText(expectedText, ergebnis.geben);
    EXPECT_EQ(ReadAllText(text), expectedText.str());

    const std::string html = m_directory.File("bekommen.html");
    // Here the options stand before the files, in the calls around it after them; both orders have
    // to work.
    EXPECT_EQ(Tool({"trade", "--html", html, "--get", m_doubles, m_missing}).exitCode, 0);
    std::ostringstream expectedHtml;
    WriteHtml(expectedHtml, TauschTitel(listen, StringId::TauschBekommen), ergebnis.bekommen);
    EXPECT_EQ(ReadAllText(html), expectedHtml.str());

    const std::string csv = m_directory.File("geben.csv");
    EXPECT_EQ(Tool({"trade", m_doubles, m_missing, "--give", "--csv", csv}).exitCode, 0);
    std::ostringstream expectedCsv;
    WriteCsv(expectedCsv, ergebnis.geben, "Serie");
    EXPECT_EQ(ReadAllText(csv), expectedCsv.str());
    // Comparing with the writer's own output would not notice a wrong layout, so this pins it: the
    // series stands in the first column of the figure's row.
    EXPECT_NE(expectedCsv.str().find("\r\n1990 Nr.1 Alm;Lotte;"), std::string::npos) << expectedCsv.str();

    const std::string pdf = m_directory.File("bekommen.pdf");
    EXPECT_EQ(Tool({"trade", m_doubles, m_missing, "--get", "--pdf", pdf}).exitCode, 0);
    // Only the signature that opens a PDF file is compared, not the content.
    EXPECT_TRUE(ReadAllText(pdf).starts_with("%PDF-"));
}

TEST_F(TradeToolTest, WrongArgumentsAreRefused) {
    const std::string out = m_directory.File("aus.txt");
    // In order: no list, three lists, a kind without a list, two kinds for one list, a format
    // without a choice of get or give, both choices at once, a format without a path, two formats,
    // and a format with neither choice nor path.
    const std::vector<std::vector<std::string>> cases = {
        {"trade"},
        {"trade", m_doubles, m_missing, m_doubles},
        {"trade", m_doubles, "--doubles"},
        {"trade", "--doubles", "--missing", m_doubles},
        {"trade", m_doubles, "--text", out},
        {"trade", m_doubles, "--get", "--give"},
        {"trade", m_doubles, "--get", "--text"},
        {"trade", m_doubles, "--get", "--text", out, "--html", out},
        {"trade", m_doubles, "--csv"},
    };
    for (const std::vector<std::string>& args : cases) {
        const ToolRun run = Tool(args);
        // The argument count in the failure message helps to tell which case broke.
        EXPECT_EQ(run.exitCode, 2) << args.size();
        EXPECT_EQ(run.err, "Falsche Argumente für \"trade\".\n");
    }
}

TEST_F(TradeToolTest, AFileThatIsNoListFailsWithItsMessage) {
    const std::string brief = m_directory.File("brief.txt");
    WriteAllText(brief, "Hallo\n");
    const ToolRun run = Tool({"trade", m_doubles, brief});
    EXPECT_EQ(run.exitCode, 1);
    // The first list is valid, yet nothing of it is printed: one bad file stops the command before
    // any output.
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("„" + brief + "“ ist keine Figurenliste"), std::string::npos) << run.err;
}

} // namespace
} // namespace vitrino::test
