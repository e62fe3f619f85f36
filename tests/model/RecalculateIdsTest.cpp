#include "support/ObjectFileFixture.h"

#include "model/RecalculateIds.h"

#include <gtest/gtest.h>

namespace vitrino::test {
namespace {

class RecalculateIdsTest : public ObjectFileTest {
protected:
    std::vector<std::int32_t> Ids() {
        std::vector<std::int32_t> ids;
        VitrinoObject object;
        while (object.LoadNext(false))
            ids.push_back(object.id);
        return ids;
    }
};

TEST_F(RecalculateIdsTest, NumbersCategoriesAndSeriesByHundredsAndItemsAfterTheirSeries) {
    const auto a = AddObject(TypKategorie, "A");
    const auto a1 = AddObject(TypSerie, "A1", a.Nummer);
    AddObject(TypFigur, "f1", a1.Nummer);
    AddObject(TypBeipackzettel, "bpz", a1.Nummer);
    const auto a2 = AddObject(TypSerie, "A2", a.Nummer);
    AddObject(TypFigur, "f2", a2.Nummer);
    AddObject(TypKategorie, "B");
    EXPECT_EQ(RecalculateIds(), 1);
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{100, 200, 201, 202, 300, 301, 400}));
}

TEST_F(RecalculateIdsTest, RestartsWhenTheSeriesChangesAndUsesTheRunningNumberForUnknownSeries) {
    const auto k = AddObject(TypKategorie, "K");
    AddObject(TypFigur, "early", 4); // its series comes later in the file
    const auto s1 = AddObject(TypSerie, "S1", k.Nummer);
    const auto s2 = AddObject(TypSerie, "S2", k.Nummer);
    AddObject(TypFigur, "a", s1.Nummer);
    AddObject(TypFigur, "b", s2.Nummer);
    AddObject(TypFigur, "c", s1.Nummer);
    ASSERT_EQ(s2.Nummer, 4);
    RecalculateIds();
    EXPECT_EQ(Ids(), (std::vector<std::int32_t>{100, 1, 200, 300, 201, 301, 201}));
}

TEST_F(RecalculateIdsTest, MakesEveryFigurASeriesFigureAndLeavesOtherKinds) {
    const auto k = AddObject(TypKategorie, "K");
    const auto s = AddObject(TypSerie, "S", k.Nummer);
    AddObject(TypFigur, "figur", s.Nummer);
    VitrinoObject variant;
    variant.Typ = TypVariante;
    variant.Parent = s.Nummer;
    variant.SerienFigur = 1;
    variant.Add();
    AddObject(TypComic, "comic", s.Nummer);
    RecalculateIds();
    std::vector<std::int32_t> flags;
    VitrinoObject object;
    while (object.LoadNext(false))
        if (object.IsFigureItem())
            flags.push_back(object.SerienFigur);
    EXPECT_EQ(flags, (std::vector<std::int32_t>{1, 1, 0}));
}

} // namespace
} // namespace vitrino::test
