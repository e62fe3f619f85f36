/*
 * Tests the pie chart in two layers. ComputePieLayout turns values, labels and font metrics into
 * slices, label rectangles and legend rows, which are checked as plain geometry without a window.
 * The widget tests then click on the shown chart and check the highlighted slice and the drawn
 * colours. Angles are given as fractions of a full turn throughout, starting at three o'clock and
 * running clockwise.
 */
#include "controls/CPieChart.h"
#include "controls/DesignFonts.h"
#include "controls/PieLayout.h"
#include "support/GuiTestHelpers.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vitrino {
namespace {

class PieLayoutTest : public ::testing::Test {
protected:
    // Makes one label per value, "Teil 0" onwards, and uses the current area, so a test that wants
    // another size must set m_area first. The labels are cleared to let one test call this
    // repeatedly.
    PieLayout LayOut(const std::vector<double>& values) {
        m_labels.clear();
        for (std::size_t i = 0; i < values.size(); ++i)
            m_labels.push_back(QStringLiteral("Teil %1").arg(i));
        return ComputePieLayout(m_area, values, m_labels, m_metrics);
    }

    QRect m_area{0, 0, 400, 240};
    QFontMetrics m_metrics{DesignFont(80)};
    std::vector<QString> m_labels;
};

// Screen y grows downwards, which makes a growing angle run clockwise. Coordinates lose their
// fraction: a third of a turn at radius 30 gives y = 100 + 25.98, which becomes 125.
TEST_F(PieLayoutTest, PointsRunClockwiseFromThreeOClock) {
    const QPoint centre(100, 100);
    EXPECT_EQ(PiePoint(centre, 0, 50), QPoint(150, 100));
    EXPECT_EQ(PiePoint(centre, 0.25, 50), QPoint(100, 150)) << "a quarter turn is at 6 o'clock on the screen";
    EXPECT_EQ(PiePoint(centre, 0.5, 50), QPoint(50, 100));
    EXPECT_EQ(PiePoint(centre, 1.0 / 3, 30), QPoint(85, 125));
}

TEST_F(PieLayoutTest, AZeroValueIsSkippedInThePieButKeepsItsLegendRow) {
    const PieLayout layout = LayOut({10, 0, 30});
    ASSERT_FALSE(layout.fullDisc);
    ASSERT_EQ(layout.slices.size(), 2u);
    EXPECT_EQ(layout.slices[0].percent, QStringLiteral("25%"));
    // A slice carries the position of its value in the input. As the zero is skipped, the second
    // slice belongs to value 2, so positions in the two lists must not be mixed.
    EXPECT_EQ(layout.slices[1].index, 2);
    EXPECT_EQ(layout.slices[1].percent, QStringLiteral("75%"));
    EXPECT_EQ(layout.slices[0].startPoint, QPoint(layout.centre.x() + layout.radius, layout.centre.y()));
    EXPECT_EQ(layout.slices[0].endPoint, PiePoint(layout.centre, 0.25, layout.radius));
    EXPECT_EQ(layout.slices[1].startPoint, layout.slices[0].endPoint);
    EXPECT_EQ(layout.slices[1].endPoint, layout.slices[0].startPoint)
        << "the last slice closes the circle exactly";
    // The label's anchor lies in the middle of the slice, at 0.25 + 0.375 = 0.625 of a turn, two
    // thirds of the way to the rim.
    EXPECT_EQ(layout.slices[1].anchor, PiePoint(layout.centre, 0.25 + 0.75 / 2, 2 * layout.radius / 3));
    ASSERT_EQ(layout.legend.size(), 3u);
    EXPECT_EQ(layout.legend[1].text, QStringLiteral("Teil 1: 0"));
}

// The sum is 0 here, so no share can be computed by dividing by it; each value gets a third
// instead.
TEST_F(PieLayoutTest, AllZeroValuesShareThePieEqually) {
    const PieLayout layout = LayOut({0, 0, 0});
    ASSERT_EQ(layout.slices.size(), 3u);
    for (const PieSliceLayout& slice : layout.slices)
        EXPECT_EQ(slice.percent, QStringLiteral("33%"));
}

// A lone slice would start and end at the same point, so it is reported as a full disc together
// with the index of its value. No values at all also give a disc, but with an empty legend.
TEST_F(PieLayoutTest, OneValueAboveZeroFillsTheDisc) {
    EXPECT_TRUE(LayOut({5}).fullDisc);
    const PieLayout layout = LayOut({0, 7, 0});
    EXPECT_TRUE(layout.fullDisc);
    EXPECT_EQ(layout.discSlice, 1);
    EXPECT_TRUE(LayOut({}).fullDisc);
    EXPECT_TRUE(LayOut({}).legend.empty());
}

TEST_F(PieLayoutTest, LabelRectanglesFollowTheAnchors) {
    const PieLayout layout = LayOut({1, 1});
    const PieSliceLayout& slice = layout.slices[0];
    const int tw = m_metrics.horizontalAdvance(slice.percent);
    const int th = m_metrics.height();
    const QPoint a = PiePoint(layout.centre, 0.25, 2 * layout.radius / 3);
    EXPECT_EQ(slice.labelRect, QRect(a.x() - tw / 2, a.y() - th / 2, tw, th));
    // The click area is larger than the label, two and a half times its size. For a label 20 wide
    // it runs from 35 left of the anchor to 39 right of it; the 1 is taken off because QRect's
    // bottom right is the last pixel inside.
    const int width = 2 * tw + tw / 2;
    const int height = 2 * th + th / 2;
    EXPECT_EQ(slice.hitRect.left(), a.x() - tw / 2 - width / 2);
    EXPECT_EQ(slice.hitRect.top(), a.y() - th / 2 - height / 2);
    EXPECT_EQ(slice.hitRect.bottomRight(), QPoint(a.x() + 2 * tw - 1, a.y() + 2 * th - 1));
}

// Whether a label lies wholly inside or wholly outside the pie's circle.
bool ClearOfTheRim(const QRect& label, const PieLayout& layout) {
    // The floating-point rectangle is used because its right and bottom are the true edges, while
    // QRect reports them one pixel short.
    const QRectF area(label.left(), label.top(), label.width(), label.height());
    const QPointF centre(layout.centre);
    // The centre clamped into the label is the label's nearest point, and the distance is 0 if the
    // centre lies inside it.
    const double nearX = std::clamp(centre.x(), area.left(), area.right()) - centre.x();
    const double nearY = std::clamp(centre.y(), area.top(), area.bottom()) - centre.y();
    // The farthest point is a corner, found by taking the larger distance on each axis.
    const double farX = std::max(std::abs(area.left() - centre.x()), std::abs(area.right() - centre.x()));
    const double farY = std::max(std::abs(area.top() - centre.y()), std::abs(area.bottom() - centre.y()));
    // With a radius of 100, a label reaching from 90 to 110 fails both tests and so crosses the
    // rim; one from 40 to 60 is inside.
    return std::hypot(nearX, nearY) > layout.radius || std::hypot(farX, farY) < layout.radius;
}

// Tiny slices beside a huge one: their labels neither cover the rim nor each other nor leave the
// area; where there is room they all show.
TEST_F(PieLayoutTest, LabelsOfTinySlicesKeepClearOfTheRimAndOfEachOther) {
    const struct {
        QRect area;
        bool roomForAll;
    } cases[] = {{{0, 0, 400, 240}, true}, {{0, 0, 220, 240}, true}, {{0, 0, 120, 80}, false}};
    // The smallest area has no room for all three labels, so there a label may be missing, but
    // those shown must meet the same rules as elsewhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area.width());
        m_area = c.area;
        const PieLayout layout = LayOut({0.2, 1, 98.8});
        ASSERT_EQ(layout.slices.size(), 3u);
        EXPECT_EQ(layout.slices[0].percent, QStringLiteral("0%"));
        for (const PieSliceLayout& slice : layout.slices) {
            // An empty rectangle stands for a label that was left out. Its click area has to be
            // empty too, or an invisible percentage could be clicked.
            if (slice.labelRect.isEmpty()) {
                EXPECT_FALSE(c.roomForAll) << "slice " << slice.index << " has no label";
                EXPECT_TRUE(slice.hitRect.isEmpty());
                continue;
            }
            EXPECT_TRUE(ClearOfTheRim(slice.labelRect, layout)) << "slice " << slice.index;
            EXPECT_TRUE(c.area.contains(slice.labelRect)) << "slice " << slice.index;
            EXPECT_FALSE(slice.labelRect.intersects(layout.legend[0].box)) << "slice " << slice.index;
            for (const PieSliceLayout& other : layout.slices) {
                if (other.index == slice.index)
                    continue;
                EXPECT_FALSE(slice.labelRect.intersects(other.labelRect))
                    << "slices " << slice.index << " and " << other.index;
            }
        }
    }
}

TEST_F(PieLayoutTest, TheSquareAndLegendShareTheWidth) {
    const PieLayout layout = LayOut({1, 2, 3});
    const int w0 = m_metrics.horizontalAdvance(QLatin1Char('0'));
    EXPECT_EQ(layout.square.topLeft(), QPoint(w0 / 2, w0 / 2));
    // The margin is halved in whole numbers before it is doubled: with a digit 7 wide it is 3 on
    // both sides, so the square is 234 and not 233.
    EXPECT_EQ(layout.square.width(), 240 - 2 * (w0 / 2)) << "the height limits the square here";
    const int lineHeight = m_metrics.height() + m_metrics.height() / 4;
    EXPECT_EQ(layout.legend[2].textRect.top(), layout.square.top() + 2 * lineHeight);
    EXPECT_EQ(layout.legend[0].textRect.right(), 400 - w0 / 2 - 1);
}

TEST_F(PieLayoutTest, ALongLabelNeverTakesMoreThanHalfTheWidth) {
    m_area = QRect(0, 0, 300, 300);
    const std::vector<QString> labels{QString(200, QLatin1Char('W')), QStringLiteral("b")};
    const std::vector<double> values{1, 1};
    const PieLayout layout = ComputePieLayout(m_area, values, labels, m_metrics);
    const int w0 = m_metrics.horizontalAdvance(QLatin1Char('0'));
    // Half of 300 is kept for the square however long the label is, less the margins.
    EXPECT_EQ(layout.square.width(), 150 - 2 * (w0 / 2));
}

TEST_F(PieLayoutTest, TenSlicesAreTheMostAndMoreAreIgnored) {
    const PieLayout layout = LayOut(std::vector<double>(12, 1.0));
    EXPECT_EQ(layout.slices.size(), 10u);
    EXPECT_EQ(layout.legend.size(), 10u);
    // The shares are taken from the ten values that are used. With all twelve in the sum this
    // would be 8%.
    EXPECT_EQ(layout.slices.back().percent, QStringLiteral("10%"));
}

class PieChartTest : public ::testing::Test {
protected:
    PieChartTest() {
        m_chart.resize(400, 240);
        m_chart.SetSliceCount(3);
        m_chart.SetSlice(0, "Vorhanden", 120);
        m_chart.SetSlice(1, "Doppelt", 35);
        m_chart.SetSlice(2, "Fehlen", 85);
        test::ShowAndSettle(m_chart);
    }
    // Gives a point just inside the label. Using the slice number as a position works because all
    // values in these tests are above zero and none is skipped.
    QPoint LabelCentre(int slice) {
        return m_chart.CurrentLayout().slices[static_cast<std::size_t>(slice)].labelRect.topLeft() +
               QPoint(3, 3);
    }

    CPieChart m_chart;
};

TEST_F(PieChartTest, ClickingAPercentageHighlightsItsSliceUntilAClickElsewhere) {
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, LabelCentre(1));
    EXPECT_EQ(m_chart.HighlightedSlice(), 1);
    const PieSliceLayout slice = m_chart.CurrentLayout().slices[1];
    // Samples the middle of the slice 6 pixels from the rim, away from the percentage drawn at
    // about two thirds of the radius, whose text could cover the fill colour.
    const QPoint inside = PiePoint(m_chart.CurrentLayout().centre, slice.start + slice.share / 2,
                                   m_chart.CurrentLayout().radius - 6);
    EXPECT_EQ(test::Screenshot(m_chart).pixelColor(inside), CPieChart::HighlightColour());

    // A second click on the same label does not switch the highlight off; that takes a click
    // elsewhere, after which the index is −1.
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, LabelCentre(1));
    EXPECT_EQ(m_chart.HighlightedSlice(), 1);
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, QPoint(m_chart.width() - 2, m_chart.height() - 2));
    EXPECT_EQ(m_chart.HighlightedSlice(), -1);
}

TEST_F(PieChartTest, LegendBoxesKeepTheirColourWhenTheSliceIsHighlighted) {
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, LabelCentre(0));
    // The box is compared with the slice's normal colour, so the highlight is confined to the pie.
    const QRect box = m_chart.CurrentLayout().legend[0].box;
    EXPECT_EQ(test::Screenshot(m_chart).pixelColor(box.center()), QColor(0, 224, 0));
}

// The click areas of labels side by side overlap: a click on a percentage picks its own slice.
TEST_F(PieChartTest, ClickingATinySlicesLabelHighlightsThatSlice) {
    // The values add up to 1000, so two of the slices have shares of 0.2 and 1 percent, and their
    // labels lie close together.
    m_chart.SetSlice(0, "Vorhanden", 988);
    m_chart.SetSlice(1, "Doppelt", 2);
    m_chart.SetSlice(2, "Fehlen", 10);
    test::ShowAndSettle(m_chart);
    for (const PieSliceLayout& slice : m_chart.CurrentLayout().slices) {
        ASSERT_FALSE(slice.labelRect.isEmpty()) << "slice " << slice.index;
        QTest::mouseClick(&m_chart, Qt::LeftButton, {}, slice.labelRect.center());
        EXPECT_EQ(m_chart.HighlightedSlice(), slice.index);
    }
}

TEST_F(PieChartTest, NoSlicesDrawAnEmptyDisc) {
    m_chart.SetSliceCount(0);
    test::ShowAndSettle(m_chart);
    // A click has no label to find here and must be handled all the same.
    QTest::mouseClick(&m_chart, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m_chart.CurrentLayout().legend.size(), 0u);
}

} // namespace
} // namespace vitrino
