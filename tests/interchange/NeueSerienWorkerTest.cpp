/*
 * Drives the merge of a package text into a data file and checks everything it leaves behind:
 * stored objects, counts, result code, messages and observer events. A test usually writes a
 * package, lets the fixture's worker run over the data file and reads the objects back. The merge
 * first refreshes the objects the file already holds, matching them by package id, and then
 * appends the entries that found no match, parents before children. Later tests disturb one of
 * these two passes, by a failing append or a refresh that ends early, and check that the data file
 * stays consistent.
 */
#include "support/CollectionFixture.h"

#include "interchange/NeueSerienWorker.h"
#include "support/EarlyPassEnd.h"
#include "support/FileSizeLimit.h"
#include "text/TextCodec.h"

#include <thread>

namespace vitrino::test {
namespace {

// What the worker reported, in order, and from which thread.
class RecordingObserver final : public MergeObserver {
public:
    // Texts arrive in Windows-1252 and are converted so that they compare equal to UTF-8 literals
    // holding umlauts.
    void OnPhase(const std::string& text) override { Note("phase " + Utf8FromCp1252(text)); }
    void OnProgressRange(int maximum) override { Note("range " + std::to_string(maximum)); }
    void OnProgress(int position) override { Note("at " + std::to_string(position)); }
    void OnFinished() override { Note("finished"); }

    std::vector<std::string> events;
    // Overwritten by each event, so after a run it names the thread that sent the last one.
    // Neither member is locked: a test that starts the worker's own thread has to call Wait()
    // before it reads them.
    std::thread::id thread;

private:
    void Note(std::string event) {
        events.push_back(std::move(event));
        thread = std::this_thread::get_id();
    }
};

const std::string kSearching = "phase Suche nach neuen Serien, Katalogwerte und Bilder aktualisieren...";
const std::string kInserting = "phase Neue Kategorien, Serien, Figuren werden eingefügt...";

// A new category with two new series of three items each.
const std::string kNeueKategorie = "[Kategorie]\r\n900,Neue Kategorie,,nk.jpg\r\n"
                                   "[Serien]\r\n910,2026,1,Serie A,900,,\r\n920,2026,2,Serie B,900,,\r\n"
                                   "[Figuren]\r\n911,2,A1,910,100,a1.jpg,,\r\n912,2,A2,910,100,,,\r\n"
                                   "913,5,A3,910,100,,,\r\n921,2,B1,920,100,,,\r\n922,3,B2,920,100,,,\r\n"
                                   "923,2,B3,920,100,,,\r\n";

class NeueSerienWorkerTest : public CollectionTest {
protected:
    // Calls Run() directly, so the merge is over when this returns. The events are cleared because
    // one observer serves all runs of a test. The reference returned is the same worker each time:
    // counts and result of a first run must be checked before the second run replaces them.
    NeueSerienWorker& RunMerge() {
        m_observer.events.clear();
        m_worker.Run();
        return m_worker;
    }

    // Has to stay declared before m_worker, whose initialiser takes it; members are built in this
    // order and destroyed in reverse, so the observer outlives the worker.
    RecordingObserver m_observer;
    NeueSerienWorker m_worker{DefaultPaketPath(), m_observer};
};

TEST_F(NeueSerienWorkerTest, InsertsANewCategoryWithItsSeriesAndItemsParentsFirst) {
    WritePaket(kNeueKategorie);
    const NeueSerienWorker& worker = RunMerge();

    EXPECT_EQ(worker.GetResult(), IDOK);
    EXPECT_EQ(Utf8FromCp1252(MergeReportText(worker)),
              "Es wurden 1 neue Kategorie(n), 2 neue Serie(n) und 6 neue Figur(en) eingefügt.");
    // Objects come back in the order they were appended: index 0 is the category, 1 and 2 the
    // series, 3 to 8 the items.
    const std::vector<VitrinoObject> objects = AllObjects();
    ASSERT_EQ(objects.size(), 9u);
    EXPECT_EQ(objects[0].GetName(), "Neue Kategorie");
    EXPECT_EQ(objects[0].GetPicture(), "nk.jpg");
    // The index doubles as the expected Anzahl, since the package gives Serie A the number 1 and
    // Serie B the number 2.
    for (int s : {1, 2}) {
        EXPECT_EQ(objects[s].Typ, TypSerie);
        EXPECT_EQ(objects[s].Parent, objects[0].Nummer);
        EXPECT_EQ(objects[s].Jahr, 2026);
        EXPECT_EQ(objects[s].Anzahl, s);
    }
    for (std::size_t i = 3; i < 9; ++i) {
        // Items 3 to 5 belong to Serie A, 6 to 8 to Serie B. Parent must hold the Nummer the
        // series got in the data file, not its package number 910 or 920.
        EXPECT_EQ(objects[i].Parent, objects[i < 6 ? 1 : 2].Nummer) << objects[i].GetName();
        // A newly inserted item counts as not owned.
        EXPECT_EQ(objects[i].Anzahl, 0);
        EXPECT_EQ(objects[i].SerienFigur, objects[i].Typ == TypFigur ? 1 : 0);
        EXPECT_EQ(objects[i].Created.GetText(), "15.12.2026");
    }
    EXPECT_EQ(objects[3].GetPicture(), "a1.jpg");
    // The package number survives in id, which is what a later merge matches on; Nummer is the
    // data file's own key.
    EXPECT_EQ(objects[3].id, 911);
    EXPECT_EQ(objects[3].Wert, 100);

    // The data file starts empty, so the refresh has range 0 and reports no position. The insert
    // then counts its nine entries from 1 to 9.
    const std::vector<std::string> expected = {kSearching, "range 0", kInserting, "range 9", "at 1",
                                               "at 2",     "at 3",    "at 4",     "at 5",    "at 6",
                                               "at 7",     "at 8",    "at 9",     "finished"};
    EXPECT_EQ(m_observer.events, expected);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(NeueSerienWorkerTest, MergingAPackageTheFileHoldsAlreadyWritesNothing) {
    WritePaket(kNeueKategorie);
    RunMerge();
    // The time stamp is needed besides the bytes, because rewriting identical records would leave
    // the content equal.
    const auto bytes = ReadAllBytes(m_dataFile);
    const auto written = std::filesystem::last_write_time(m_dataFile);

    const NeueSerienWorker& again = RunMerge();
    EXPECT_EQ(again.GetResult(), IDCANCEL);
    EXPECT_EQ(again.GetCounts().Total(), 0);
    EXPECT_EQ(ReadAllBytes(m_dataFile), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(m_dataFile), written);
    // The refresh counts the nine stored objects from 0 to 8. The insert phase is not even
    // announced when no entry is left over.
    const std::vector<std::string> expected = {kSearching, "range 9", "at 0", "at 1", "at 2", "at 3",
                                               "at 4",     "at 5",    "at 6", "at 7", "at 8", "finished"};
    EXPECT_EQ(m_observer.events, expected);
}

TEST_F(NeueSerienWorkerTest, RefreshesPicturesAndValuesAndKeepsTheCollectorsData) {
    const VitrinoObject kategorie = AddCatalogue(TypKategorie, "Kategorie", 100);
    const VitrinoObject serie = AddCatalogue(TypSerie, "Serie", 200, kategorie.Nummer);
    // Has no picture but a value, an owned count and a note, so the test shows which of these the
    // package may replace.
    VitrinoObject ohneBild = AddCatalogue(TypFigur, "ohne Bild", 201, serie.Nummer);
    ohneBild.Anzahl = 3;
    ohneBild.Wert = 500;
    ohneBild.SetText("meine Notiz");
    ohneBild.Save();
    VitrinoObject mitBild = AddCatalogue(TypFigur, "mit Bild", 202, serie.Nummer);
    mitBild.SetPicture("eigenes.jpg");
    mitBild.Wert = 80;
    mitBild.Save();
    // Id 0 with the same name and parent as package series 300: a match by name would wrongly link
    // the two.
    const VitrinoObject eigeneSerie = AddCatalogue(TypSerie, "Neue Serie", 0, kategorie.Nummer);
    // Names, texts, year and accessories differ on purpose from the stored objects; only pictures
    // and values may carry over to those that exist.
    WritePaket("[Kategorie]\r\n100,Umbenannt,Text,k.jpg\r\n"
               "[Serien]\r\n200,1999,9,Serie,100,,\r\n300,2026,1,Neue Serie,100,,\r\n"
               "[Figuren]\r\n201,2,anderer Name,200,0,paket.jpg,Zubehoer,Text\r\n"
               "202,2,mit Bild,200,120,paket2.jpg,,\r\n203,2,neu in alter Serie,200,10,,,\r\n");

    const NeueSerienWorker& worker = RunMerge();
    EXPECT_EQ(worker.GetCounts().kategorien, 0);
    EXPECT_EQ(worker.GetCounts().serien, 1);
    EXPECT_EQ(worker.GetCounts().figuren, 1);

    const std::vector<VitrinoObject> objects = AllObjects();
    // Five objects were there before; series 300 and item 203 are appended behind them.
    ASSERT_EQ(objects.size(), 7u);
    EXPECT_EQ(objects[0].GetName(), "Kategorie");
    // The empty picture is filled in, while the name "Umbenannt" and the note "Text" are ignored.
    EXPECT_EQ(objects[0].GetPicture(), "k.jpg");
    EXPECT_EQ(objects[0].GetText(), "");
    // The package says 1999, but the year of an existing series is not refreshed.
    EXPECT_EQ(objects[1].Jahr, 0);
    EXPECT_EQ(objects[2].GetName(), "ohne Bild");
    EXPECT_EQ(objects[2].GetPicture(), "paket.jpg");
    // A package value of 0 is taken over like any other and replaces 500.
    EXPECT_EQ(objects[2].Wert, 0);
    EXPECT_EQ(objects[2].Anzahl, 3);
    EXPECT_EQ(objects[2].GetText(), "meine Notiz");
    EXPECT_EQ(objects[2].GetZubehoer(), "");
    // A picture that is already set wins over paket2.jpg, yet the value of the same item still
    // moves from 80 to 120.
    EXPECT_EQ(objects[3].GetPicture(), "eigenes.jpg");
    EXPECT_EQ(objects[3].Wert, 120);
    EXPECT_EQ(objects[4].Nummer, eigeneSerie.Nummer);
    EXPECT_EQ(objects[4].id, 0);
    EXPECT_EQ(objects[5].GetName(), "Neue Serie");
    EXPECT_EQ(objects[5].id, 300);
    EXPECT_EQ(objects[5].Parent, kategorie.Nummer);
    EXPECT_EQ(objects[6].GetName(), "neu in alter Serie");
    // The parent was in the file before the merge, so package number 200 must resolve to the
    // Nummer of the stored series.
    EXPECT_EQ(objects[6].Parent, serie.Nummer);
}

// Parent 500 occurs neither in the package nor in the data file. The item is still inserted, and
// the unresolved number 500 must not end up in Parent, where it could point at an unrelated
// object.
TEST_F(NeueSerienWorkerTest, AnEntryWhoseParentIsNowhereGetsParentZero) {
    WritePaket("[Figuren]\r\n501,2,Waise,500,0,,,\r\n");
    RunMerge();
    const std::vector<VitrinoObject> objects = AllObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].Parent, 0);
}

// Id 100 comes twice and 201 three times, once with another kind, which does not make it a
// different entry. One category, one series and one item remain.
TEST_F(NeueSerienWorkerTest, AnIdThePackageRepeatsIsInsertedOnceAndNeverAgain) {
    WritePaket("[Kategorie]\r\n100,K,,\r\n100,K nochmal,,\r\n[Serien]\r\n200,1990,1,S,100,,\r\n"
               "[Figuren]\r\n201,2,F,200,0,,,\r\n201,3,F doppelt,200,0,,,\r\n201,2,F dreifach,200,0,,,\r\n");
    const NeueSerienWorker& first = RunMerge();
    EXPECT_EQ(first.GetCounts().kategorien, 1);
    EXPECT_EQ(first.GetCounts().figuren, 1);
    EXPECT_EQ(AllObjects().size(), 3u);

    // The repeated entries must count as matched too; otherwise each further merge would add one
    // more copy.
    const NeueSerienWorker& again = RunMerge();
    EXPECT_EQ(again.GetCounts().Total(), 0);
    EXPECT_EQ(AllObjects().size(), 3u);
}

TEST_F(NeueSerienWorkerTest, AnEntryWithoutAPositiveIdIsLeftOut) {
    WritePaket("[Kategorie]\r\n0,Null,,\r\n-4,Negativ,,\r\n100,K,,\r\n");
    const NeueSerienWorker& first = RunMerge();
    EXPECT_EQ(first.GetCounts().kategorien, 1);
    const NeueSerienWorker& again = RunMerge();
    EXPECT_EQ(again.GetCounts().Total(), 0) << "an object without id is never linked again";
    ASSERT_EQ(AllObjects().size(), 1u);
    EXPECT_EQ(AllObjects()[0].id, 100);
}

// No package is written here. The observer still gets its closing event, but no phase, and the
// data file is not even created.
TEST_F(NeueSerienWorkerTest, AMissingPackageEndsQuietlyWithoutTouchingTheDataFile) {
    const NeueSerienWorker& worker = RunMerge();
    EXPECT_FALSE(worker.PaketFound());
    EXPECT_EQ(worker.GetResult(), IDCANCEL);
    EXPECT_EQ(m_observer.events, std::vector<std::string>{"finished"});
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_FALSE(std::filesystem::exists(m_dataFile));
}

TEST_F(NeueSerienWorkerTest, RunsOnAThreadOfItsOwn) {
    WritePaket(kNeueKategorie);
    ASSERT_TRUE(m_worker.Start());
    // The results below may be read only once the thread has ended.
    m_worker.Wait();
    EXPECT_FALSE(m_worker.IsBusy());
    EXPECT_EQ(m_worker.GetResult(), IDOK);
    EXPECT_EQ(m_worker.GetCounts().figuren, 6);
    EXPECT_EQ(m_observer.events.back(), "finished");
    EXPECT_NE(m_observer.thread, std::this_thread::get_id());
    EXPECT_EQ(AllObjects().size(), 9u);
}

// The limit leaves room for four records: the category, both series and the first item. The fifth
// append fails, and the remaining items are not tried.
TEST_F(NeueSerienWorkerTest, StopsAtTheFirstAppendThatFails) {
    WritePaket(kNeueKategorie);
    {
        // The inner block confines the limit to the merge itself.
        const FileSizeLimit limit(4 * VitrinoObject::kRecordSize);
        RunMerge();
    }
    EXPECT_TRUE(m_worker.AppendFailed());
    EXPECT_EQ(m_worker.GetCounts().kategorien, 1);
    EXPECT_EQ(m_worker.GetCounts().serien, 2);
    EXPECT_EQ(m_worker.GetCounts().figuren, 1);
    EXPECT_EQ(m_worker.GetResult(), IDABORT);
    EXPECT_TRUE(m_worker.Interrupted());
    EXPECT_EQ(
        Utf8FromCp1252(MergeReportText(m_worker)),
        "Das Einfügen wurde abgebrochen: Ein Eintrag konnte nicht an die Datendatei angehängt werden (sie "
        "ist von einem anderen Programm belegt oder nicht beschreibbar). Bis dahin wurden 1 neue "
        "Kategorie(n), 2 neue Serie(n) und 1 neue Figur(en) eingefügt; die übrigen werden beim nächsten "
        "Abgleich eingefügt.");
    // Exactly four whole records: the failed append leaves no partial one behind.
    EXPECT_EQ(std::filesystem::file_size(m_dataFile), 4u * VitrinoObject::kRecordSize);
    EXPECT_EQ(m_messages.Texts().size(), 1u) << "one disk error, then no further append";
    EXPECT_EQ(m_observer.events.back(), "finished");
}

// A category, a series and 900 items: a data file of two blocks of a pass.
std::string PaketOfTwoBlocks() {
    // Items are numbered 1000 to 1899, clear of the category 100 and the series 200. With those
    // two the package makes 902 entries.
    std::string text =
        "[Kategorie]\r\n100,Kategorie,,\r\n[Serien]\r\n200,2026,1,Serie,100,,\r\n[Figuren]\r\n";
    for (int item = 0; item < 900; ++item)
        text += std::to_string(1000 + item) + ",2,Figur " + std::to_string(item) + ",200,10,,,\r\n";
    return text;
}

class MergeAfterEarlyPassEnd : public NeueSerienWorkerTest,
                               public ::testing::WithParamInterface<EarlyPassEnd::Cause> {};

// The entries the refresh did not see would all be inserted a second time.
TEST_P(MergeAfterEarlyPassEnd, InsertsNothingAndSaysSo) {
    WritePaket(PaketOfTwoBlocks());
    // Fills the data file first, so that the second merge has 902 known entries it could wrongly
    // take for new ones.
    ASSERT_EQ(RunMerge().GetCounts().Total(), 902);
    const std::vector<unsigned char> merged = ReadAllBytes(m_dataFile);
    // Checks the setup: the pass can only be cut at its second block if the file reaches beyond
    // the start of that block.
    ASSERT_GT(static_cast<std::int64_t>(merged.size()),
              EarlyPassEnd::SecondBlock(VitrinoObject::kRecordSize));

    {
        const EarlyPassEnd cut(GetParam(), m_dataFile, VitrinoObject::kRecordSize);
        RunMerge();
    }
    EXPECT_TRUE(m_worker.Interrupted());
    EXPECT_EQ(m_worker.GetResult(), IDABORT);
    EXPECT_EQ(m_worker.GetCounts().Total(), 0);
    // The part of the file that was still read matches the package, so the refresh has nothing to
    // write either.
    EXPECT_EQ(ReadAllBytes(m_dataFile), merged);
    ASSERT_FALSE(m_messages.Texts().empty());
    // Only the last message is compared, which leaves room for others before it.
    EXPECT_EQ(m_messages.Utf8Texts().back(),
              "Die Datendatei konnte nicht vollständig gelesen werden. Damit nichts doppelt angelegt wird, "
              "wurde nichts eingefügt; bitte versuchen Sie es später noch einmal.");
    EXPECT_EQ(m_messages.Styles().back().icon, MessageIcon::Warning);
}

// The printed cause becomes part of the test name, so it has to consist of characters allowed
// there.
INSTANTIATE_TEST_SUITE_P(Causes, MergeAfterEarlyPassEnd,
                         ::testing::Values(EarlyPassEnd::Cause::ReadError,
                                           EarlyPassEnd::Cause::LockedByOtherProcess),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace vitrino::test
