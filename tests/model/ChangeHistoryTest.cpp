/*
 * Checks the undo history against the bytes of the object file: changes go through the functions
 * that add and save objects, a ChangeStep groups them, and Undo has to put the file back. The
 * fixture empties the history before and after each test, since the history is not a member and
 * could carry steps over. Each ChangeStep sits in a block of its own, so it has ended before the
 * history is asked.
 */
#include "model/ChangeHistory.h"
#include "model/CollectionChanges.h"
#include "support/OtherProcessLock.h"
#include "support/TallyFixture.h"

namespace vitrino::test {
namespace {

// A series with one figure and the history empty; the tables as at start.
class ChangeHistoryTest : public TallyTest {
protected:
    ChangeHistoryTest() {
        History().Clear();
        m_series = AddObject(TypSerie, "Serie").Nummer;
        m_figure = AddFigure(m_series, 1, 100);
        // Read after both objects are added, so this is the state an undone count has to restore
        // byte for byte.
        m_start = ReadAllBytes(m_dataFile);
    }
    ~ChangeHistoryTest() override { History().Clear(); }

    // "Figur +1" as the series view counts.
    bool CountUp() {
        // SaveObject takes the old and the new state, so the copy must be made before the count
        // goes up.
        const VitrinoObject before = m_figure;
        ++m_figure.Anzahl;
        return SaveObject(before, m_figure);
    }

    std::int32_t m_series = 0;
    VitrinoObject m_figure;
    std::vector<unsigned char> m_start;
};

TEST_F(ChangeHistoryTest, ChangesOutsideAStepAndStepsThatChangeNothingAreNoSteps) {
    ASSERT_TRUE(CountUp());
    EXPECT_FALSE(History().CanUndo()) << "no step was open";
    {
        const ChangeStep step(StringId::SchrittFigurBearbeiten);
        const VitrinoObject before = m_figure;
        ASSERT_TRUE(SaveObject(before, m_figure)); // the same bytes again
    }
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(ChangeHistoryTest, StepsOpenedInsideAStepJoinIt) {
    {
        const ChangeStep all(StringId::SchrittAlleFigurenPlus);
        for (int figure = 0; figure < 3; ++figure) {
            const ChangeStep one(StringId::SchrittFigurPlus);
            ASSERT_TRUE(CountUp());
        }
    }
    // Three saves in three inner steps leave one entry under the outer label, and a single Undo
    // takes back all three.
    ASSERT_EQ(History().UndoCount(), 1u);
    EXPECT_EQ(History().UndoLabel(), StringId::SchrittAlleFigurenPlus);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(ReadAllBytes(m_dataFile), m_start);
    EXPECT_EQ(History().RedoLabel(), StringId::SchrittAlleFigurenPlus);
}

TEST_F(ChangeHistoryTest, AFileHeldByAnotherProgramKeepsTheStepForLater) {
    {
        const ChangeStep step(StringId::SchrittNeueFigur);
        VitrinoObject figure;
        figure.Typ = TypFigur;
        figure.Parent = m_series;
        ASSERT_TRUE(vitrino::AddObject(figure)); // appended behind the first
    }
    const std::vector<unsigned char> added = ReadAllBytes(m_dataFile);
    {
        // The lock lasts for this block only; the same Undo has to succeed once it is released.
        const OtherProcessLock held(m_dataFile, kAppendLockByte, 1);
        EXPECT_FALSE(History().Undo());
    }
    EXPECT_EQ(
        m_messages.Utf8Texts().back(),
        "Die Datendatei ist gerade von einem anderen Programm gesperrt. Es wurde nichts verändert; bitte "
        "versuchen Sie es gleich noch einmal.");
    EXPECT_EQ(ReadAllBytes(m_dataFile), added);
    ASSERT_TRUE(History().CanUndo());

    ASSERT_TRUE(History().Undo());
    // Undoing the add shortens the file by exactly one record.
    EXPECT_EQ(ReadAllBytes(m_dataFile).size(), added.size() - VitrinoObject::kRecordSize);
}

} // namespace
} // namespace vitrino::test
