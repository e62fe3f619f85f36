// The collection's changes against a fresh rebuild, over random sequences of them: whatever the
// sequence, the tables must hold what a rebuild of the object file gives.
#include "support/TallyFixture.h"

#include "model/CollectionChanges.h"
#include "model/RebuildTables.h"

#include <gtest/gtest.h>
#include <random>

namespace vitrino::test {
namespace {

struct Sequence {
    const char* name;
    bool allKinds; // series and categories too, not only figure items
    unsigned seed;
};

class IncrementalTables : public TallyTest, public ::testing::WithParamInterface<Sequence> {
protected:
    IncrementalTables() : m_random(GetParam().seed) {
        for (int c = 0; c < 3; ++c)
            Create(TypKategorie, 0);
        for (int s = 0; s < 8; ++s)
            Create(TypSerie, Pick(m_categories));
        for (int f = 0; f < 40; ++f)
            Create(TypFigur + Below(6), Pick(m_series));
        RebuildTallies();
        RebuildNames();
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    std::int32_t Pick(const std::vector<std::int32_t>& nummern) {
        return nummern.empty() ? 0
                               : nummern[static_cast<std::size_t>(Below(static_cast<int>(nummern.size())))];
    }
    std::vector<std::int32_t>& Level(int typ) {
        return typ == TypKategorie ? m_categories : typ == TypSerie ? m_series : m_figures;
    }

    // Counts and values from the usual to those that overflow the stored fields, which the tables must
    // count as they are stored.
    void Randomise(VitrinoObject& object) {
        object.SetName("Objekt " + std::to_string(Below(1000)));
        object.Anzahl = Below(4) == 0 ? Below(70'000) - 35'000 : Below(5);
        object.Wert = Below(4) == 0 ? static_cast<std::int32_t>(m_random()) : Below(2000);
        object.Jahr = 1975 + Below(40);
        object.SerienFigur = Below(3); // 2 is stored as 1
    }

    void Create(int typ, std::int32_t parent) {
        VitrinoObject object;
        object.Typ = typ;
        object.Parent = parent;
        Randomise(object);
        ASSERT_TRUE(vitrino::AddObject(object));
        Level(typ).push_back(object.Nummer);
    }

    void Change(std::int32_t nummer) {
        VitrinoObject object;
        ASSERT_TRUE(object.LoadByNummer(nummer));
        const VitrinoObject before = object;
        Randomise(object);
        if (object.IsFigureItem()) {
            object.Typ = TypFigur + Below(6);
            if (Below(3) == 0)
                object.Parent = Below(5) == 0 ? 0 : Pick(m_series);
        } else if (object.Typ == TypSerie && Below(3) == 0) {
            object.Parent = Pick(m_categories);
        }
        ASSERT_TRUE(SaveObject(before, object));
    }

    void Remove(std::vector<std::int32_t>& level, std::size_t index) {
        VitrinoObject object;
        ASSERT_TRUE(object.LoadByNummer(level[index]));
        ASSERT_TRUE(DeleteObject(object));
        level.erase(level.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void RandomStep() {
        const int kind = GetParam().allKinds ? Below(3) : 2;
        const int typ = kind == 0 ? TypKategorie : kind == 1 ? TypSerie : TypFigur + Below(6);
        std::vector<std::int32_t>& level = Level(typ);
        const int what = level.empty() ? 0 : Below(10);
        switch (what < 3 ? 0 : what < 8 ? 1 : 2) {
        case 0:
            Create(typ, typ == TypSerie ? Pick(m_categories) : typ == TypKategorie ? 0 : Pick(m_series));
            break;
        case 1:
            Change(Pick(level));
            break;
        default:
            Remove(level, static_cast<std::size_t>(Below(static_cast<int>(level.size()))));
        }
    }

    std::mt19937 m_random;
    std::vector<std::int32_t> m_categories;
    std::vector<std::int32_t> m_series;
    std::vector<std::int32_t> m_figures;
};

TEST_P(IncrementalTables, LeaveWhatARebuildMakes) {
    // Checked every few steps: a fault can be hidden later by deleting what it damaged.
    for (int round = 0; round < 15; ++round) {
        for (int step = 0; step < 20; ++step)
            ASSERT_NO_FATAL_FAILURE(RandomStep()) << "round " << round << ", step " << step;

        const auto talliesBytes = Bytes(g_summenTabelle);
        const auto tallies = UsedEntries(g_summenTabelle);
        // Entries added later hold "Extern" 0, rebuilt ones the object's "Jahr".
        const auto names = UsedEntries(g_namenTabelle, true);
        RebuildTallies();
        RebuildNames();
        ASSERT_EQ(tallies, UsedEntries(g_summenTabelle)) << "round " << round;
        ASSERT_EQ(names, UsedEntries(g_namenTabelle, true)) << "round " << round;
        // Without new or deleted series and categories nothing moves in the tally table.
        if (!GetParam().allKinds) {
            ASSERT_EQ(talliesBytes, Bytes(g_summenTabelle)) << "round " << round;
        }

        // The one-pass rebuild of both makes the same bytes as the two rebuilds.
        const auto rebuiltTallies = Bytes(g_summenTabelle);
        const auto rebuiltNames = Bytes(g_namenTabelle);
        ResetTables();
        RebuildTables();
        ASSERT_EQ(Bytes(g_summenTabelle), rebuiltTallies);
        ASSERT_EQ(Bytes(g_namenTabelle), rebuiltNames);
        ASSERT_FALSE(g_summenTabelle.NeedsRebuild() || g_namenTabelle.NeedsRebuild());
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, IncrementalTables,
                         ::testing::Values(Sequence{"FigureItems", false, 1},
                                           Sequence{"FigureItemsAgain", false, 77},
                                           Sequence{"AllKinds", true, 2},
                                           Sequence{"AllKindsAgain", true, 2026}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vitrino::test
