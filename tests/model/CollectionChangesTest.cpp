/*
 * Checks that adding, saving and deleting objects keep the object file and the two tables in
 * memory, tallies and names, in agreement when writing fails. One test lets the first attempt to
 * add fail and the second succeed, then looks the figure up in the file and in both tables. The
 * parameterised test runs six changes while writes are refused and compares file and tables with
 * copies taken beforehand. The changes name their objects by fixed numbers, so they depend on the
 * order in which the fixture adds them.
 */
#include "support/TallyFixture.h"

#include "model/CollectionChanges.h"
#include "platform/SystemCalls.h"
#include "res/MessageStyles.h"
#include "support/WriteRefusal.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace vitrino::test {
namespace {

// Category 1, series 2 in it, figure 3 in the series; both tables as a rebuild makes them.
class CollectionChanges : public TallyTest {
protected:
    // The order of the adds matters: the tests use 1, 2 and 3 as literal object numbers and
    // parents. The rebuild comes last so that the tables cover all three objects.
    CollectionChanges() {
        AddObject(TypKategorie, "Kategorie");
        AddObject(TypSerie, "Serie", 1);
        AddFigure(2, 1, 250);
        RebuildTables();
    }

    // Opens the file afresh on each call and in binary mode, so that two results can be compared
    // byte for byte.
    std::vector<char> FileBytes() const {
        std::ifstream in(m_dataFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A failed load is recorded by EXPECT_TRUE and the object is still returned, because the
    // ASSERT macros cannot be used in a function that returns a value.
    static VitrinoObject Loaded(std::int32_t nummer) {
        VitrinoObject object;
        EXPECT_TRUE(object.LoadByNummer(nummer));
        return object;
    }
};

TEST_F(CollectionChanges, AddIsTriedAgainWhenTheCollectorAsksForIt) {
    VitrinoObject figure;
    figure.Typ = TypFigur;
    figure.Parent = 2;
    figure.SerienFigur = 1;
    figure.Anzahl = 2;
    figure.SetName("Neu");
    {
        // Only the first open fails, so the attempt after the retry gets through. The two answers
        // are queued in the order in which the messages appear.
        const ScopedSystemCallFault firstOpenFails(SystemCall::Open, 1, ENOSPC);
        m_messages.AnswerNext(IDOK);    // the disk error
        m_messages.AnswerNext(IDRETRY); // "not stored": try again
        ASSERT_TRUE(vitrino::AddObject(figure));
    }
    EXPECT_EQ(Loaded(figure.Nummer).GetName(), "Neu");
    CSummenSatz series;
    ASSERT_TRUE(GetTally(2, series));
    // The fixture's figure counts 1 and the new one 2, which makes 3. Had the failed attempt been
    // tallied as well, it would be 5.
    EXPECT_EQ(series.MeineAnzahl, 3);
    EXPECT_EQ(GetNameOf(figure.Nummer), "Neu");
}

// The change is a function and not a finished object because the parameters are built apart from
// the fixture; it runs inside the test, when objects 1 to 3 exist.
struct RefusedChange {
    const char* name;
    std::function<bool()> change;
};

// GoogleTest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const RefusedChange& value, std::ostream* out) {
    *out << value.name;
}

class RefusedWrite : public CollectionChanges, public ::testing::WithParamInterface<RefusedChange> {};

TEST_P(RefusedWrite, LeavesRecordAndTablesAsTheFileHasThem) {
    // All three copies must be taken before the change, as they are the only record of the state
    // it has to leave.
    const auto file = FileBytes();
    const auto tallies = Bytes(g_summenTabelle);
    const auto names = Bytes(g_namenTabelle);
    {
        // The refusal ends with the block, before the file is read again for the comparison.
        const ScopedWriteRefusal readOnly(EACCES);
        EXPECT_FALSE(GetParam().change());
    }
    EXPECT_FALSE(m_messages.Texts().empty()); // the collector was told
    EXPECT_EQ(FileBytes(), file);
    EXPECT_EQ(Bytes(g_summenTabelle), tallies);
    EXPECT_EQ(Bytes(g_namenTabelle), names);
}

VitrinoObject NewFigure() {
    VitrinoObject figure;
    figure.Typ = TypFigur;
    figure.Parent = 2;
    figure.Anzahl = 2;
    return figure;
}

INSTANTIATE_TEST_SUITE_P(Changes, RefusedWrite,
                         ::testing::Values(RefusedChange{"AddFigure",
                                                         [] {
                                                             VitrinoObject figure = NewFigure();
                                                             return AddObject(figure);
                                                         }},
                                           RefusedChange{"AddCategory",
                                                         [] {
                                                             VitrinoObject category;
                                                             return AddObject(category);
                                                         }},
                                           RefusedChange{"SaveFigure",
                                                         [] {
                                                             VitrinoObject figure;
                                                             figure.LoadByNummer(3);
                                                             const VitrinoObject before = figure;
                                                             // Count and name both change, so a table updated
                                                             // ahead of the refused write would show up in the
                                                             // tallies or in the names.
                                                             figure.Anzahl = 0;
                                                             figure.SetName("Umbenannt");
                                                             return SaveObject(before, figure);
                                                         }},
                                           RefusedChange{"MoveSeries",
                                                         [] {
                                                             VitrinoObject series;
                                                             series.LoadByNummer(2);
                                                             const VitrinoObject before = series;
                                                             // Takes the series out of category 1, so the change
                                                             // concerns the place of the series and not its own
                                                             // values.
                                                             series.Parent = 0;
                                                             return SaveObject(before, series);
                                                         }},
                                           RefusedChange{"DeleteFigure",
                                                         [] {
                                                             VitrinoObject figure;
                                                             figure.LoadByNummer(3);
                                                             return DeleteObject(figure);
                                                         }},
                                           RefusedChange{"DeleteSeries",
                                                         [] {
                                                             VitrinoObject series;
                                                             // Series 2 still holds figure 3, so this deletion
                                                             // meets a series that is not empty.
                                                             series.LoadByNummer(2);
                                                             return DeleteObject(series);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vitrino::test
