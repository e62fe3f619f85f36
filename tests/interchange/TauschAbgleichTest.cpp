#include "interchange/TauschAbgleich.h"
#include "interchange/ListenAusgabe.h"
#include "model/ListenAuswahl.h"
#include "model/RebuildTables.h"
#include "support/TallyFixture.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace vitrino::test {
namespace {

enum class Format { Text, Html };

// A list of the lists view over every series, as its text file or HTML page.
std::string ListFile(int art, Format format, bool alsX = false) {
    // The options are set as wide as needed to leave nothing out: category -1 selects none in
    // particular, the years span 1900 to 2100 and variants are included. The list shows the counts
    // the collection has at the time of the call.
    ListenOptionen optionen;
    optionen.art = art;
    optionen.kategorie = -1;
    optionen.vonJahr = 1900;
    optionen.bisJahr = 2100;
    optionen.varianten = true;
    optionen.anzahlAlsX = alsX;
    optionen.doppeltAlsX = alsX;
    const ListenTabelle liste = BaueListe(optionen);
    std::ostringstream out;
    if (format == Format::Html)
        WriteHtml(out, ListenTitel(optionen), liste);
    else
        WriteText(out, liste);
    return out.str();
}

// A refused list is reported with its reason and line, and the test goes on with an empty list,
// since ASSERT cannot be used in a function that returns a value.
PartnerListe Parsed(std::string_view bytes, PartnerArt art = PartnerArt::Automatisch) {
    PartnerLeseergebnis gelesen = ParsePartnerListe(bytes, art);
    EXPECT_TRUE(gelesen.liste.has_value())
        << "reason " << static_cast<int>(gelesen.fehler.grund) << " line " << gelesen.fehler.zeile;
    return gelesen.liste.value_or(PartnerListe{});
}

// Cells as "cell|cell|…" in UTF-8.
std::string Joined(const std::vector<std::string>& cells) {
    std::string text;
    for (std::size_t i = 0; i < cells.size(); ++i)
        text += (i ? "|" : "") + Utf8FromCp1252(cells[i]);
    return text;
}

std::vector<std::string> Rows(const ListenTabelle& liste) {
    // Group headings and blank separator rows are kept, so the order and the layout of the list
    // are compared too.
    std::vector<std::string> rows;
    for (const ListenZeile& zeile : liste.zeilen)
        rows.push_back(Joined(zeile.zellen));
    return rows;
}

std::vector<std::int32_t> Figures(const ListenTabelle& liste) {
    std::vector<std::int32_t> nummern;
    // Headings and separators carry the number 0 and are skipped. The numbers are sorted, so
    // expected values must be given in ascending order whatever the order of the list.
    for (const ListenZeile& zeile : liste.zeilen)
        if (zeile.nummer != 0)
            nummern.push_back(zeile.nummer);
    std::ranges::sort(nummern);
    return nummern;
}

class TauschTest : public TallyTest {
protected:
    std::int32_t AddSeries(const char* name, std::int32_t kategorie, int jahr, int nummer) {
        VitrinoObject series = AddObject(TypSerie, Cp1252FromUtf8(name).c_str(), kategorie);
        series.Jahr = jahr;
        // For a series Anzahl holds its number within the year, not a count: 1995 and 2 appear in
        // the lists as "1995 Nr.2".
        series.Anzahl = nummer;
        EXPECT_TRUE(series.Save());
        return series.Nummer;
    }
    // Names come in as UTF-8 and are stored in Windows-1252. The value is in cents, so 150 is
    // shown as "1.50 EUR". Only a TypFigur item is marked as SerienFigur.
    std::int32_t AddItem(const char* name, std::int32_t series, int anzahl, int wert = 100,
                         const char* zubehoer = "", int typ = TypFigur) {
        VitrinoObject item;
        item.Typ = typ;
        item.SetName(Cp1252FromUtf8(name));
        item.SetZubehoer(Cp1252FromUtf8(zubehoer));
        item.Parent = series;
        item.Anzahl = anzahl;
        item.Wert = wert;
        item.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(item.Add());
        return item.Nummer;
    }
    static void SetCount(std::int32_t nummer, int anzahl) {
        VitrinoObject item;
        // Loads the stored item first, so that saving changes the count and keeps its other
        // fields.
        ASSERT_TRUE(item.LoadByNummer(nummer));
        item.Anzahl = anzahl;
        ASSERT_TRUE(item.Save());
    }
    static TauschErgebnis Match(const std::vector<PartnerListe>& listen) {
        // Rebuilding here lets a test add or change items right up to the match.
        RebuildTables();
        return GleicheAb(listen, AlleFigurenZumTausch());
    }
};

// Two collectors with the same catalogue and their own counts: the lists one writes, matched against
// the other's collection, give exactly the figures one has twice and the other misses, both ways.
class SwappedLists : public TauschTest {
protected:
    SwappedLists() {
        const std::int32_t kategorie = AddObject(TypKategorie, Cp1252FromUtf8("Überraschung").c_str()).Nummer;
        // Two series share name and year and differ only in their number, so matching on the name
        // alone would mix them up. The third has a semicolon in its name, the character that
        // separates the fields of a text list.
        const std::int32_t series[] = {AddSeries("Dschungel", kategorie, 1995, 2),
                                       AddSeries("Äffchen; klein", kategorie, 1990, 1),
                                       AddSeries("Dschungel", kategorie, 1995, 1)};
        int n = 0;
        for (const std::int32_t serie : series)
            for (const char* name : {"Hippo", "Nashorn", "Löwe", "Figur", "Figur"}) {
                // The counter n runs from 1 to 15 over the three series, so each fifth item, the
                // second "Figur" of its series, is a variant. The two items named "Figur" also
                // differ in their accessory: in the first series number 4 has none and number 5
                // has "mit Schal".
                const bool variant = ++n % 5 == 0;
                m_items.push_back(AddItem(name, serie, 0, 50 * n,
                                          n % 3 == 0   ? "mit Hut"
                                          : n % 5 == 0 ? "mit Schal"
                                                       : "",
                                          variant ? TypVariante : TypFigur));
            }
        // Counts that cover 0, 1, 2, 3 on either side in all pairings.
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            // The first collector's counts repeat 0, 1, 2, 3, while the second's shift by one
            // after every four items. At index 7 they are 3 and 0, at index 8 they are 0 and 2, so
            // each side has something to offer the other.
            m_a.push_back(static_cast<int>(i % 4));
            m_b.push_back(static_cast<int>((i / 4 + i) % 4));
        }
    }
    // One collection stands in for both collectors in turn; this overwrites its counts and
    // rebuilds the tables so that lists and matches see them.
    void UseCounts(const std::vector<int>& counts) {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            SetCount(m_items[i], counts[i]);
        RebuildTables();
    }
    // Works out the expected swap from the counts alone: at least two on one side and none on the
    // other. With m_a against m_b that gives the items at index 7 and 10, the other way round
    // those at 8 and 12. The result is already ascending if numbers are given out in the order of
    // adding, as the comparison with Figures needs.
    std::vector<std::int32_t> Where(const std::vector<int>& hasDoubles,
                                    const std::vector<int>& misses) const {
        std::vector<std::int32_t> nummern;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (hasDoubles[i] >= 2 && misses[i] == 0)
                nummern.push_back(m_items[i]);
        return nummern;
    }

    std::vector<std::int32_t> m_items;
    std::vector<int> m_a, m_b;
};

struct SwapCase {
    const char* name;
    Format format;
    bool alsX;
};

TEST_F(SwappedLists, EachGetsWhatTheOtherHasTwiceAndGivesWhatTheOtherMisses) {
    const SwapCase cases[] = {{"text", Format::Text, false},
                              {"html", Format::Html, false},
                              {"text with X", Format::Text, true},
                              {"html with X", Format::Html, true}};
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool aIsPartner : {true, false}) {
            const std::vector<int>& partner = aIsPartner ? m_a : m_b;
            const std::vector<int>& mine = aIsPartner ? m_b : m_a;
            // The order is essential: the lists are written and parsed under the partner's counts,
            // and only then does the collection take on my counts for the match. Swapping these
            // steps would compare a collector with himself.
            UseCounts(partner);
            const std::vector<PartnerListe> listen = {Parsed(ListFile(ListeDoppelte, c.format, c.alsX)),
                                                      Parsed(ListFile(ListeFehlende, c.format, c.alsX))};
            // The kind has to be recognised from the list itself, also where an X replaces the
            // numbers.
            EXPECT_TRUE(listen[0].doppelte && !listen[0].fehlende);
            EXPECT_TRUE(listen[1].fehlende && !listen[1].doppelte);
            UseCounts(mine);
            const TauschErgebnis ergebnis = Match(listen);
            EXPECT_EQ(Figures(ergebnis.bekommen), Where(partner, mine));
            EXPECT_EQ(Figures(ergebnis.geben), Where(mine, partner));
            EXPECT_EQ(ergebnis.nichtZugeordnet, 0);
        }
    }
}

// A small collection: "Dschungel" 1995 Nr.2 with Hippo (missing), Nashorn with its hat (missing),
// Löwe (three), and "Alt" 1990 Nr.1 with Gans (two).
class SmallCollection : public TauschTest {
protected:
    SmallCollection() {
        const std::int32_t kategorie = AddObject(TypKategorie, "K").Nummer;
        // The newer series is added first, so a list that puts 1990 before 1995 must have been
        // sorted and not just kept in the order of adding.
        const std::int32_t dschungel = AddSeries("Dschungel", kategorie, 1995, 2);
        const std::int32_t alt = AddSeries("Alt", kategorie, 1990, 1);
        m_hippo = AddItem("Hippo", dschungel, 0, 150);
        m_nashorn = AddItem("Nashorn", dschungel, 0, 200, "Hut");
        m_loewe = AddItem("Löwe", dschungel, 3, 300);
        m_gans = AddItem("Gans", alt, 2, 50);
    }

    std::int32_t m_hippo = 0, m_nashorn = 0, m_loewe = 0, m_gans = 0;
};

// Five columns, so each row below needs four semicolons. A row with only its first cell filled
// names a series, and a row of semicolons alone separates two groups.
constexpr const char* kHeader = "Name der Figur;Katalogwert;Meine Anzahl;Doppelte;Fehlt\r\n";

// Matching ignores case, as "HIPPO" and "dschungel" show, and the result uses the spelling of my
// own collection. The doubles in bekommen come from the partner's column, those in geben from my
// own counts: 2 pieces give 1, 3 pieces give 2, together 3. The values add up to 1.50 + 2.00 and
// to 0.50 + 3.00, which happens to be 3.50 both times.
TEST_F(SmallCollection, ListsAreGroupedOldestSeriesFirstWithTheirTotals) {
    const std::string doubles = std::string(kHeader) +
                                "1995 Nr.2 Dschungel;;;;\r\nHIPPO;1.50 EUR;2 Stück;1x doppelt;\r\n"
                                "Nashorn;2.00 EUR;3 Stück;2x doppelt;\r\n";
    const std::string missing = std::string(kHeader) +
                                "1995 Nr.2 dschungel;;;;\r\nLöwe;3.00 EUR;;;X\r\n;;;;\r\n"
                                "1990 Nr.1 Alt;;;;\r\nGans;0.50 EUR;;;X\r\n";
    const TauschErgebnis ergebnis = Match({Parsed(Cp1252FromUtf8(doubles)), Parsed(Cp1252FromUtf8(missing))});
    EXPECT_EQ(Rows(ergebnis.bekommen),
              (std::vector<std::string>{"<group>1995 Nr.2 Dschungel||", "Hippo|1.50 EUR|<green>1x doppelt",
                                        "Nashorn (Hut)|2.00 EUR|<green>2x doppelt"}));
    EXPECT_EQ(Joined(ergebnis.bekommen.summen), "Gesamt: 2 Figur(en)|3.50 EUR|");
    EXPECT_EQ(Rows(ergebnis.geben),
              (std::vector<std::string>{"<group>1990 Nr.1 Alt|||", "Gans|0.50 EUR|2 Stück|<green>1x doppelt",
                                        "|||", "<group>1995 Nr.2 Dschungel|||",
                                        "Löwe|3.00 EUR|3 Stück|<green>2x doppelt"}));
    EXPECT_EQ(Joined(ergebnis.geben.summen), "Gesamt: 2 Figur(en)|3.50 EUR||3 doppelt");
    EXPECT_EQ(Utf8FromCp1252(TauschReiter(StringId::TauschGeben, ergebnis.geben)), "Das kann ich geben (2)");
}

// Three of the four rows find no figure, each for its own reason: an unknown name in a known
// series, an accessory that contradicts mine ("Helm" against "Hut") and an unknown series. The
// note names each with the heading it stood under.
TEST_F(SmallCollection, RowsThatFitNoFigureAreCountedAndNamed) {
    const std::string doubles = std::string(kHeader) +
                                "1995 Nr.2 Dschungel;;;;\r\nHippo;1.50 EUR;2 Stück;1x doppelt;\r\n"
                                "Flusspferd;1.50 EUR;2 Stück;1x doppelt;\r\n"
                                "Nashorn (Helm);2.00 EUR;3 Stück;2x doppelt;\r\n;;;;\r\n"
                                "2001 Nr.4 Unbekannt;;;;\r\nZebra;1.00 EUR;2 Stück;1x doppelt;\r\n";
    std::vector<PartnerListe> listen = {Parsed(Cp1252FromUtf8(doubles))};
    // Parsing gets only bytes and knows no file name, so the test supplies the one the note should
    // show.
    listen[0].datei = "doppelte.txt";
    const TauschErgebnis ergebnis = Match(listen);
    EXPECT_EQ(Figures(ergebnis.bekommen), std::vector<std::int32_t>{m_hippo});
    EXPECT_EQ(ergebnis.nichtZugeordnet, 3);
    std::vector<std::string> note;
    for (const std::string& line : TauschHinweis(listen, ergebnis))
        note.push_back(Utf8FromCp1252(line));
    EXPECT_EQ(note,
              (std::vector<std::string>{
                  "doppelte.txt: gelesen als Doppelte des Partners, 4 Figur(en)",
                  "3 Figur(en) der Partnerliste gehören zu keiner Figur Ihrer Sammlung (unbekannte Serie "
                  "oder anders benannte Figur): Flusspferd (1995 Nr.2 Dschungel), Nashorn (Helm) (1995 "
                  "Nr.2 Dschungel), Zebra (2001 Nr.4 Unbekannt)"}));
}

// Eight rows are left over and the note lists five of them, which leaves "3 weitere". The count in
// the result still covers all eight.
TEST_F(SmallCollection, TheNoteNamesTheFirstFewAndCountsTheRest) {
    std::string doubles = std::string(kHeader) + "2001 Nr.4 Unbekannt;;;;\r\n";
    for (int i = 1; i <= 8; ++i)
        doubles += "Zebra " + std::to_string(i) + ";1.00 EUR;2 Stück;1x doppelt;\r\n";
    const std::vector<PartnerListe> listen = {Parsed(doubles)};
    const TauschErgebnis ergebnis = Match(listen);
    EXPECT_EQ(ergebnis.nichtZugeordnet, 8);
    const std::string last = Utf8FromCp1252(TauschHinweis(listen, ergebnis).back());
    EXPECT_TRUE(last.ends_with("Zebra 5 (2001 Nr.4 Unbekannt) und 3 weitere")) << last;
}

// A missing accessory is no contradiction, unlike the differing one "Helm" above, so "nashorn"
// still finds "Nashorn" with "Hut".
TEST_F(SmallCollection, APartnerRowWithoutAccessoryFitsMyFigureWithOne) {
    const std::string doubles = std::string(kHeader) + "1995 Nr.2 Dschungel;;;;\r\nnashorn;;;1x doppelt;\r\n";
    const TauschErgebnis ergebnis = Match({Parsed(doubles)});
    EXPECT_EQ(Figures(ergebnis.bekommen), std::vector<std::int32_t>{m_nashorn});
    EXPECT_EQ(ergebnis.nichtZugeordnet, 0);
}

// A second series with the same name, year and number also holds a "Hippo". A figure once matched
// is used up, so the first two rows take one figure each and the third is left over, which makes
// nichtZugeordnet 1.
TEST_F(SmallCollection, EachRowTakesItsOwnFigureOfTheSameName) {
    const std::int32_t second = AddItem("Hippo", AddSeries("Dschungel", 1, 1995, 2), 0);
    const std::string doubles = std::string(kHeader) +
                                "1995 Nr.2 Dschungel;;;;\r\nHippo;;;1x doppelt;\r\nHippo;;;1x doppelt;\r\n"
                                "Hippo;;;1x doppelt;\r\n";
    const TauschErgebnis ergebnis = Match({Parsed(doubles)});
    EXPECT_EQ(Figures(ergebnis.bekommen), (std::vector<std::int32_t>{m_hippo, second}));
    EXPECT_EQ(ergebnis.nichtZugeordnet, 1);
}

TEST_F(SmallCollection, AnAllFiguresListServesBothWays) {
    const std::string all = std::string(kHeader) +
                            "1990 Nr.1 Alt;;;;\r\nGans;0.50 EUR;;;X\r\n;;;;\r\n1995 Nr.2 Dschungel;;;;\r\n"
                            "Hippo;1.50 EUR;3 Stück;2x doppelt;\r\nNashorn (Hut);2.00 EUR;1 Stück;;\r\n"
                            "Löwe;3.00 EUR;1 Stück;;\r\n";
    const PartnerListe liste = Parsed(Cp1252FromUtf8(all));
    EXPECT_TRUE(liste.doppelte && liste.fehlende);
    EXPECT_EQ(Utf8FromCp1252(liste.Art()), "Doppelte und Fehlende des Partners");
    const TauschErgebnis ergebnis = Match({liste});
    EXPECT_EQ(Figures(ergebnis.bekommen), std::vector<std::int32_t>{m_hippo});
    EXPECT_EQ(Figures(ergebnis.geben), std::vector<std::int32_t>{m_gans});
}

TEST_F(SmallCollection, ANamedKindOverridesWhatTheListSays) {
    const std::string all = std::string(kHeader) +
                            "1995 Nr.2 Dschungel;;;;\r\nHippo;1.50 EUR;1 Stück;;\r\nLöwe;3.00 EUR;;;X\r\n"
                            "Nashorn (Hut);2.00 EUR;1 Stück;;\r\n";
    const std::string bytes = Cp1252FromUtf8(all);
    const PartnerListe doubles = Parsed(bytes, PartnerArt::Doppelte);
    EXPECT_TRUE(doubles.doppelte && !doubles.fehlende);
    EXPECT_EQ(Figures(Match({doubles}).bekommen), (std::vector<std::int32_t>{m_hippo, m_nashorn}));
    const PartnerListe missing = Parsed(bytes, PartnerArt::Fehlende);
    EXPECT_TRUE(missing.fehlende && !missing.doppelte);
    const TauschErgebnis ergebnis = Match({missing});
    EXPECT_TRUE(ergebnis.bekommen.zeilen.empty());
    EXPECT_EQ(Figures(ergebnis.geben), std::vector<std::int32_t>{m_loewe});
}

TEST_F(SmallCollection, TheKindIsRecognisedFromThePagesTitle) {
    // A "Meine doppelten Figuren" page whose only figure row lost its doubles cell.
    const std::string page = "<html><head><title>\r\n K\r\nMeine doppelten Figuren zwischen 1981 und 2026\r\n"
                             "</title></head><body><table>"
                             "<tr><td>Name der Figur</td><td>Katalogwert</td><td>Meine Anzahl</td>"
                             "<td>Doppelte</td><td>Fehlt</td></tr>"
                             "<tr><td colspan=5>&nbsp;<b>1995 Nr.2 Dschungel</b></td></tr>"
                             "<tr><td>&nbsp;<font>HIPPO &amp; Co</font>&nbsp;</td><td></td><td></td><td></td>"
                             "<td></td></tr></table></body></html>";
    // With no doubles cell to go by, only the title tells the kind, and it has to be found among
    // line breaks and other text. The name must also lose its tags and the surrounding &nbsp;, and
    // &amp; must become a plain ampersand.
    const PartnerListe liste = Parsed(page);
    EXPECT_TRUE(liste.doppelte && !liste.fehlende);
    // Asserted because the next line indexes the first series and its first figure.
    ASSERT_EQ(liste.Figuren(), 1);
    EXPECT_EQ(liste.serien[0].figuren[0].name, "HIPPO & Co");
}

// The bytes stay UTF-8 here, once without and once with a byte order mark. The ö in "Löwe" makes
// the encoding matter: read as Windows-1252 the name would not match. A mark left in place would
// also spoil the first header cell.
TEST_F(SmallCollection, AListSavedAgainAsUtf8IsTakenToo) {
    const std::string missing = std::string(kHeader) + "1995 Nr.2 Dschungel;;;;\r\nLöwe;3.00 EUR;;;X\r\n";
    for (const std::string& bytes : {missing, "\xEF\xBB\xBF" + missing}) {
        const TauschErgebnis ergebnis = Match({Parsed(bytes)});
        EXPECT_EQ(Figures(ergebnis.geben), std::vector<std::int32_t>{m_loewe});
    }
}

struct BadBytes {
    const char* name;
    std::string bytes;
    PartnerLesefehler::Grund grund;
    // Stays 0 for refusals that concern the whole input and have no line to point to.
    int zeile = 0;
};

TEST(PartnerListe, BytesThatAreNoListOfOursSayWhy) {
    using G = PartnerLesefehler::Grund;
    // Little-endian with its byte order mark: each character is followed by a zero byte. The
    // second string below puts the zero first and has no mark, so it can only be recognised by the
    // zero bytes.
    std::string utf16 = "\xFF\xFE";
    for (const char c : std::string("Name der Figur;Katalogwert"))
        utf16 += std::string{c, '\0'};
    std::string utf16WithoutMark;
    for (const char c : std::string("Name der Figur;Katalogwert"))
        utf16WithoutMark += std::string{'\0', c};
    const std::string header = kHeader;
    const BadBytes cases[] = {
        {"empty", "", G::KeineListe},
        {"other text", "Liebe Grüße\r\nvon Anna\r\n", G::KeineListe},
        {"statistics list", "Serienname;Vorh.;Dopp.;Fehlt\r\n", G::KeineListe},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), G::KeineListe},
        {"utf-16", utf16, G::Kodierung},
        {"utf-16 without mark", utf16WithoutMark, G::Kodierung},
        {"figure before any series", header + "Hippo;1.50 EUR;;;X\r\n", G::Zeile, 2},
        {"row of other width", header + "1990 Nr.1 Alt;;;;\r\n\r\nGans;0.50 EUR;X\r\n", G::Zeile, 4},
        {"page row not closed", "<html><table><tr><td>Name der Figur</td>\n<td>x</td>", G::Zeile, 1},
    };
    for (const BadBytes& c : cases) {
        SCOPED_TRACE(c.name);
        const PartnerLeseergebnis gelesen = ParsePartnerListe(c.bytes, PartnerArt::Automatisch);
        EXPECT_FALSE(gelesen.liste.has_value());
        EXPECT_EQ(gelesen.fehler.grund, c.grund);
        EXPECT_EQ(gelesen.fehler.zeile, c.zeile);
    }
}

class PartnerFile : public TauschTest {
protected:
    // Clears earlier messages first, so that exactly one is expected for each refused file. If
    // none came, an empty text is returned, since front() on an empty list would be undefined.
    std::string Refusal(const std::string& path) {
        m_messages.Clear();
        EXPECT_FALSE(LiesPartnerListe(path, PartnerArt::Automatisch).has_value());
        EXPECT_EQ(m_messages.Texts().size(), 1u);
        return m_messages.Texts().empty() ? "" : Utf8FromCp1252(m_messages.Texts().front());
    }
};

TEST_F(PartnerFile, AFileThatCannotBeReadIsRefusedWithItsReason) {
    const std::string notAList = m_directory.File("brief.txt");
    WriteAllText(notAList, "Hallo\r\n");
    EXPECT_EQ(Refusal(notAList),
              "Die Datei „" + notAList +
                  "“ ist keine Figurenliste des Vitrino-Managers. Bitte wählen Sie eine Liste, "
                  "die Ihr Tauschpartner in der Listenansicht als Textdatei oder HTML-Seite "
                  "gespeichert hat.");

    const std::string utf16 = m_directory.File("utf16.txt");
    // The length is given because the text has zero bytes in it: two for the mark and two for each
    // of the two letters make 6.
    WriteAllText(utf16, std::string("\xFF\xFEN\0a\0", 6));
    EXPECT_TRUE(Refusal(utf16).starts_with("Die Datei „" + utf16 + "“ ist in einer Zeichenkodierung"));

    const std::string damaged = m_directory.File("kaputt.txt");
    WriteAllText(damaged, std::string(kHeader) + "Gans;0.50 EUR;;;X\r\n");
    EXPECT_EQ(Refusal(damaged),
              "Die Liste „" + damaged + "“ ist in Zeile 2 beschädigt und kann nicht verglichen werden.");

    const std::string huge = m_directory.File("riesig.txt");
    // Begins with a valid header, so that the size, one byte over the limit, is what causes the
    // refusal.
    WriteAllText(huge, kHeader);
    std::filesystem::resize_file(huge, kMaxPartnerListeBytes + 1); // sparse: nothing is written
    EXPECT_EQ(Refusal(huge), "Die Datei „" + huge + "“ ist größer als 50 MB und wird nicht gelesen.");

    const std::string fifo = m_directory.File("fifo.txt");
    // No writer ever opens this pipe, so a reader that waited for one would hang here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string notAFile =
        "“ ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine Pipe) "
        "und wird nicht gelesen.";
    EXPECT_EQ(Refusal(fifo), "„" + fifo + notAFile);
    EXPECT_EQ(Refusal(m_directory.Path().string()), "„" + m_directory.Path().string() + notAFile);

    const std::string missing = m_directory.File("fehlt.txt");
    // Only the beginning is compared; the reason that follows the line break is not fixed by this
    // test.
    EXPECT_TRUE(Refusal(missing).starts_with("Die Datei „" + missing + "“ konnte nicht gelesen werden:\n"));
}

// Windows-1252 has ó but neither Ł nor ź, so "Łódź" is displayed as "?ód?". The file itself must
// still be opened by its full name. Passing the same list twice shows how the title joins two
// names with "und".
TEST_F(PartnerFile, ANameBeyondWindows1252IsShownAsFarAsItCanBe) {
    const std::string path = m_directory.File("Tausch_Łódź.html");
    WriteAllText(path, ListFile(ListeDoppelte, Format::Html));
    const std::optional<PartnerListe> liste = LiesPartnerListe(path, PartnerArt::Automatisch);
    ASSERT_TRUE(liste.has_value());
    EXPECT_EQ(Utf8FromCp1252(liste->datei), "Tausch_?ód?.html");
    EXPECT_EQ(Utf8FromCp1252(TauschTitel({*liste, *liste}, StringId::TauschBekommen)),
              " Tausch mit Tausch_?ód?.html und Tausch_?ód?.html\nDas kann ich bekommen");
}

} // namespace
} // namespace vitrino::test
