/*
 * Runs the dialog that merges a package of categories, series and figures into the collection on a
 * worker thread, and checks its phase text, progress bar, result code and messages. Most tests
 * write a package, let the dialog run to its end and then compare the report with the records in
 * the data file. To look at the dialog in the middle of a merge, a gate holds the worker at its
 * first write; to see how a merge fails, a write fault or a limit on the file size is set after
 * the package has been written.
 */
#include "views/CNeueSerienDlg.h"

#include "desktop/ScopedMessageBoxes.h"
#include "platform/SystemCalls.h"
#include "support/CollectionFixture.h"
#include "support/FileSizeLimit.h"
#include "support/MessageBoxAnswerer.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <cerrno>
#include <condition_variable>
#include <mutex>

namespace vitrino::test {
namespace {

using namespace Qt::StringLiterals;

// A new category with two new series of three items each: 9 records to insert.
const std::string kNeueKategorie = "[Kategorie]\r\n900,Neue Kategorie,,nk.jpg\r\n"
                                   "[Serien]\r\n910,2026,1,Serie A,900,,\r\n920,2026,2,Serie B,900,,\r\n"
                                   "[Figuren]\r\n911,2,A1,910,100,a1.jpg,,\r\n912,2,A2,910,100,,,\r\n"
                                   "913,5,A3,910,100,,,\r\n921,2,B1,920,100,,,\r\n922,3,B2,920,100,,,\r\n"
                                   "923,2,B3,920,100,,,\r\n";

// Holds every write into a file until the test opens the gate: the merge stops at its first append,
// in the middle of the insertion.
class WriteGate {
public:
    // The replaced calls are installed before s_gate is set. That order works because the lambda
    // reads the pointer only when a write happens, and no write happens during construction.
    WriteGate() : m_calls(GatedCalls()) { s_gate = this; }
    // Releases a writer that is still waiting when a test leaves early; otherwise the worker would
    // stay blocked.
    ~WriteGate() { Open(); }

    // The flag changes under the mutex, so a waiter cannot miss it between its check and its
    // sleep. It stays set, and later writes pass without waiting.
    void Open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }

private:
    static SystemCalls GatedCalls() {
        SystemCalls calls = RealSystemCalls();
        // The lambda captures nothing and reaches the gate through the static pointer, so only one
        // gate can be in use at a time.
        calls.pwrite = [](int fd, const void* data, std::size_t count, off_t position) {
            s_gate->WaitUntilOpen();
            return RealSystemCalls().pwrite(fd, data, count, position);
        };
        return calls;
    }
    void WaitUntilOpen() {
        std::unique_lock lock(m_mutex);
        // The predicate is tested before sleeping and after each wake-up, which covers both a gate
        // that is already open and a spurious wake-up.
        m_opened.wait(lock, [this] { return m_open; });
    }

    static inline WriteGate* s_gate = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    // Declared last: the calls that use the mutex and the condition variable are installed after
    // both exist and given up before both are destroyed.
    ScopedSystemCalls m_calls;
};

class CNeueSerienDlgTest : public CollectionTest {
protected:
    // Shows the dialog, which starts the merge, and waits until it has ended; its result.
    int RunToEnd() {
        // Unlike exec(), open() returns at once, so the waiting is left to WaitForEnd.
        m_dialog.open();
        return WaitForEnd();
    }
    // Processes events for up to 20 seconds while waiting, so that the dialog can react to its
    // worker and hide itself. A timeout is recorded as a failure, and the result is returned all
    // the same.
    int WaitForEnd() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_dialog.isVisible(); }, 20'000));
        return m_dialog.result();
    }

    QString PhaseText() const { return DlgItem<QLabel>(&m_dialog, 1021)->text(); }
    const QProgressBar* Progress() const { return DlgItem<QProgressBar>(&m_dialog, 1031); }

    CNeueSerienDlg m_dialog;
};

TEST_F(CNeueSerienDlgTest, ShowsTheInsertionWhileBusyAndCannotBeClosedMeanwhile) {
    WritePaket(kNeueKategorie);
    WriteGate gate;
    EXPECT_EQ(PhaseText(), QStringLiteral("Suche nach neuen Serien"));
    m_dialog.open();

    // The worker waits at its first append: the category, the first of 9 records.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Progress()->value() == 1; }, 20'000));
    EXPECT_EQ(PhaseText(), QStringLiteral("Neue Kategorien, Serien, Figuren werden eingefügt..."));
    EXPECT_EQ(Progress()->maximum(), 9);
    EXPECT_TRUE(m_dialog.IsBusy());

    // These are the usual ways to end a dialog, and each must fail while the worker runs. The
    // events are processed afterwards so that a queued close would show before the visibility is
    // checked.
    QTest::keyClick(&m_dialog, Qt::Key_Escape);
    QTest::keyClick(&m_dialog, Qt::Key_Return);
    EXPECT_FALSE(m_dialog.close());
    m_dialog.accept();
    m_dialog.reject();
    QApplication::processEvents();
    EXPECT_TRUE(m_dialog.isVisible());
    EXPECT_TRUE(m_messages.Texts().empty());

    // The gate has to open before the wait, or the worker would stay blocked until the timeout.
    gate.Open();
    EXPECT_EQ(WaitForEnd(), IDOK);
    EXPECT_FALSE(m_dialog.IsBusy());
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{
                  "Es wurden 1 neue Kategorie(n), 2 neue Serie(n) und 6 neue Figur(en) eingefügt."});
    EXPECT_EQ(m_messages.Styles()[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(AllObjects().size(), 9u);
}

TEST_F(CNeueSerienDlgTest, ARefreshAloneEndsWithCancelAndNoMessage) {
    WritePaket(kNeueKategorie);
    // A separate dialog does the first merge, so the fixture's dialog starts fresh and finds
    // nothing new in the same package.
    ASSERT_EQ(CNeueSerienDlg().exec(), IDOK);
    // Drops the report of the first merge, so that the check for no message covers the second run
    // alone.
    m_messages.Clear();

    EXPECT_EQ(RunToEnd(), IDCANCEL);
    EXPECT_TRUE(m_messages.Texts().empty());
    // The refresh phase went over the 9 records of the file.
    EXPECT_EQ(PhaseText(),
              QStringLiteral("Suche nach neuen Serien, Katalogwerte und Bilder aktualisieren..."));
    EXPECT_EQ(Progress()->maximum(), 9);
    // The refresh leaves the bar one below its maximum, whereas the insertion already stands at 1
    // during its first append.
    EXPECT_EQ(Progress()->value(), 8);
}

TEST_F(CNeueSerienDlgTest, AMissingPackageEndsWithCancelAndNoMessage) {
    // No package was written, and that counts as nothing to do rather than as an error.
    EXPECT_EQ(RunToEnd(), IDCANCEL);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_TRUE(AllObjects().empty());
}

TEST_F(CNeueSerienDlgTest, ADiskErrorOnTheWorkerThreadIsABoxOnTheUiThread) {
    WritePaket(kNeueKategorie);
    // Messages go to real boxes in this test and not to the recorder, which is why m_messages is
    // still empty at the end.
    const ScopedMessageBoxes boxes(StringId::ProgrammTitel);
    MessageBoxAnswerer answerer({u"OK"_s});
    // Set only after the package has been written, so that the fault hits the merge and not the
    // preparation.
    const ScopedSystemCallFault diskFull(SystemCall::Write, 1, ENOSPC);

    // The failed append of the category stops the insertion before anything was inserted: the report
    // says so.
    EXPECT_EQ(RunToEnd(), IDABORT);
    EXPECT_TRUE(diskFull.Fired());
    ASSERT_EQ(answerer.Shown().size(), 2u);
    EXPECT_EQ(answerer.Shown()[0].text,
              QString::fromStdString("Der folgende Fehler ist aufgetreten:\nFestplatte voll\n" + m_dataFile));
    EXPECT_EQ(answerer.Shown()[0].parent, &m_dialog);
    EXPECT_TRUE(answerer.Shown()[1].text.startsWith(u"Das Einfügen wurde abgebrochen"_s));
    EXPECT_TRUE(answerer.Shown()[1].text.contains(
        u"Bis dahin wurden 0 neue Kategorie(n), 0 neue Serie(n) und 0 neue Figur(en) eingefügt"_s));
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(CNeueSerienDlgTest, AMergeAnAppendStoppedSaysHowFarItGotAndEndsAsInterrupted) {
    WritePaket(kNeueKategorie);
    {
        // Four records fit: the category, both series and the first figure, 1 + 2 + 1. The fifth
        // append fails, and the report gives just these counts. The limit ends with the block,
        // before the results are checked.
        const FileSizeLimit limit(4 * VitrinoObject::kRecordSize);
        EXPECT_EQ(RunToEnd(), IDABORT);
    }
    ASSERT_EQ(m_messages.Texts().size(), 2u) << "the disk error, then the report";
    EXPECT_EQ(
        m_messages.Utf8Texts()[1],
        "Das Einfügen wurde abgebrochen: Ein Eintrag konnte nicht an die Datendatei angehängt werden (sie "
        "ist von einem anderen Programm belegt oder nicht beschreibbar). Bis dahin wurden 1 neue "
        "Kategorie(n), 2 neue Serie(n) und 1 neue Figur(en) eingefügt; die übrigen werden beim nächsten "
        "Abgleich eingefügt.");
    EXPECT_EQ(m_messages.Styles()[1].icon, MessageIcon::Warning);
    EXPECT_EQ(AllObjects().size(), 4u);
}

struct RepeatCase {
    const char* what;
    bool mergedBefore; // the package was merged once already
    const char* report;
    int result;
};

// GoogleTest finds this by the argument's type and prints the case by its name instead of as raw
// bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << c.what;
}

// Category 100 and series 200 occur twice each. The first entry of an ID is inserted and the
// second is reported, which makes the two skipped entries in both cases below.
const std::string kRepeats = "[Kategorie]\r\n100,K,,\r\n100,K nochmal,,\r\n"
                             "[Serien]\r\n200,2026,1,S,100,,\r\n200,2026,2,S nochmal,100,,\r\n";

const RepeatCase kRepeatCases[] = {
    {"BesideWhatWasInserted", false,
     "Es wurden 1 neue Kategorie(n), 1 neue Serie(n) und 0 neue Figur(en) eingefügt.\n\n"
     "2 Einträge mit wiederholter ID übersprungen:\nKategorie 100 \"K nochmal\"\nSerie 200 \"S nochmal\"",
     IDOK},
    {"WhenNothingIsNew", true,
     "2 Einträge mit wiederholter ID übersprungen:\nKategorie 100 \"K nochmal\"\nSerie 200 \"S nochmal\"",
     IDCANCEL},
};

class CNeueSerienDlgRepeatTest : public CNeueSerienDlgTest,
                                 public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(CNeueSerienDlgRepeatTest, ReportsTheEntriesLeftOutForARepeatedId) {
    const RepeatCase& c = GetParam();
    WritePaket(kRepeats);
    if (c.mergedBefore) {
        // Merges through the worker without a dialog, so category 100 and series 200 exist already
        // and the dialog's own run has only the repeats to report.
        QuietMergeObserver observer;
        NeueSerienWorker(DefaultPaketPath(), observer).Run();
        m_messages.Clear();
    }
    EXPECT_EQ(RunToEnd(), c.result);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{c.report});
    EXPECT_EQ(m_messages.Styles().at(0).icon, MessageIcon::Information);
}

// The name becomes part of the test's name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Reports, CNeueSerienDlgRepeatTest, ::testing::ValuesIn(kRepeatCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CNeueSerienDlgTest, ALongListOfRepeatsIsCutShortSoThatTheBoxStaysReadable) {
    std::string paket = "[Kategorie]\r\n100,K,,\r\n";
    // The first entry, K, is inserted and the 26 entries after it repeat its ID. The box lists 20
    // of them and only counts the other 26 - 20 = 6.
    for (int repeat = 1; repeat <= 26; ++repeat)
        paket += "100,K" + std::to_string(repeat) + ",,\r\n";
    WritePaket(paket);
    EXPECT_EQ(RunToEnd(), IDOK);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    std::string listed = "Es wurden 1 neue Kategorie(n), 0 neue Serie(n) und 0 neue Figur(en) eingefügt.\n\n"
                         "26 Einträge mit wiederholter ID übersprungen:";
    for (int repeat = 1; repeat <= 20; ++repeat)
        listed += "\nKategorie 100 \"K" + std::to_string(repeat) + "\"";
    EXPECT_EQ(m_messages.Utf8Texts()[0], listed + "\n... und 6 weitere");
}

} // namespace
} // namespace vitrino::test
