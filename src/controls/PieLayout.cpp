#include "PieLayout.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vitrino {
namespace {

constexpr double kPi = 3.14159265359;

QString LegendText(const QString& label, double value) {
    return label + QStringLiteral(": ") + QString::number(static_cast<long long>(value));
}

std::vector<double> Shares(std::span<const double> values) {
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    std::vector<double> shares;
    for (const double value : values)
        shares.push_back(sum == 0 ? 1.0 / static_cast<double>(values.size()) : value / sum);
    return shares;
}

// Windows rectangles exclude their right and bottom edge; QRect includes them.
QRect FromEdges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The pie's square: `side` long from the top left corner, shrunk by `inset` on every side.
void FramePie(PieLayout& layout, int left, int top, int side, int inset) {
    const int squareRight = left + side - inset;
    const int squareBottom = top + side - inset;
    layout.square = FromEdges(left + inset, top + inset, squareRight, squareBottom);
    layout.centre = {(left + inset + squareRight) / 2, (top + inset + squareBottom) / 2};
    layout.radius = (squareRight - left - inset) / 2;
}

long DrawnSlices(const std::vector<double>& shares) {
    return static_cast<long>(std::ranges::count_if(shares, [](double share) { return share > 0; }));
}

// The slices above zero in turn, clockwise from 3 o'clock; the last one closes the circle exactly.
std::vector<PieSliceLayout> CutSlices(const PieLayout& layout, const std::vector<double>& shares) {
    const long drawn = DrawnSlices(shares);
    const QPoint edge(layout.centre.x() + layout.radius, layout.centre.y());
    std::vector<PieSliceLayout> slices;
    double before = 0;
    QPoint start = edge;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (shares[i] <= 0)
            continue;
        PieSliceLayout slice;
        slice.index = static_cast<int>(i);
        slice.start = before;
        slice.share = shares[i];
        slice.startPoint = start;
        const bool last = static_cast<long>(slices.size()) + 1 == drawn;
        slice.endPoint = last ? edge : PiePoint(layout.centre, before + shares[i], layout.radius);
        slice.percent = QString::asprintf("%.0f%%", shares[i] * 100);
        slices.push_back(slice);
        before += shares[i];
        start = slice.endPoint;
    }
    return slices;
}

// The slice's area as the chart paints it (Qt counts angles counter-clockwise, in degrees here).
QPainterPath Wedge(const PieLayout& layout, const PieSliceLayout& slice) {
    QPainterPath wedge(layout.centre);
    wedge.arcTo(QRectF(layout.square), -slice.start * 360, -slice.share * 360);
    wedge.closeSubpath();
    return wedge;
}

// Where a label of `size` centred on the ray at `angle` (a fraction of the turn) lies with all of it
// at least `distance` from the centre: its centre goes as far out again as it reaches back inwards.
QRect LabelOnRay(QPoint centre, double angle, int distance, QSize size) {
    const double cos = std::cos(2 * kPi * angle);
    const double sin = std::sin(2 * kPi * angle);
    const double reach = (std::abs(cos) * size.width() + std::abs(sin) * size.height()) / 2;
    const double along = distance + reach + 1;
    const QPoint middle(centre.x() + static_cast<int>(std::lround(along * cos)),
                        centre.y() + static_cast<int>(std::lround(along * sin)));
    return QRect(middle.x() - size.width() / 2, middle.y() - size.height() / 2, size.width(), size.height());
}

void SetLabel(PieSliceLayout& slice, const QRect& label, QPoint anchor) {
    slice.labelRect = label;
    slice.anchor = anchor;
    // The click area reaches half the label's size further left and up than the label and twice
    // as far right and down.
    const int width = 2 * label.width() + label.width() / 2;
    const int height = 2 * label.height() + label.height() / 2;
    slice.hitRect = FromEdges(label.left() - width / 2, label.top() - height / 2, label.left() + width,
                              label.top() + height);
}

bool CrossesAny(const QRect& label, const std::vector<PieSliceLayout>& slices) {
    return std::ranges::any_of(
        slices, [&](const PieSliceLayout& other) { return other.labelRect.intersects(label); });
}

// Puts each percentage in its slice, two thirds out from the centre, where it fits there whole.
// The others go just outside the rim beside their slice, or as near to it as labels already there
// allow, and are left out when `room` holds no such place. Returns whether any label went outside.
bool PlaceLabels(PieLayout& layout, const QRect& room, const QFontMetrics& metrics, int gap) {
    std::vector<PieSliceLayout*> outside;
    for (PieSliceLayout& slice : layout.slices) {
        const QSize size(metrics.horizontalAdvance(slice.percent), metrics.height());
        const QPoint anchor = PiePoint(layout.centre, slice.start + slice.share / 2, 2 * layout.radius / 3);
        const QRect inside(anchor.x() - size.width() / 2, anchor.y() - size.height() / 2, size.width(),
                           size.height());
        if (Wedge(layout, slice).contains(QRectF(inside.adjusted(-1, -1, 1, 1)))) {
            SetLabel(slice, inside, anchor);
            slice.inSlice = true;
        } else
            outside.push_back(&slice);
    }
    for (PieSliceLayout* slice : outside) {
        const QSize size(metrics.horizontalAdvance(slice->percent), metrics.height());
        const int distance = layout.radius + gap;
        // Steps round the rim of about half a label's height, up to an eighth of the turn either way.
        const double step = size.height() / (4 * kPi * distance);
        const int steps = static_cast<int>(0.125 / step);
        for (int k = 0; k <= 2 * steps; ++k) {
            const double turn = (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * step;
            const QRect label =
                LabelOnRay(layout.centre, slice->start + slice->share / 2 + turn, distance, size);
            if (room.contains(label) && !CrossesAny(label, layout.slices)) {
                SetLabel(*slice, label, label.center());
                break;
            }
        }
    }
    return !outside.empty();
}

} // namespace

QPoint PiePoint(QPoint centre, double angle, int radius) {
    return {centre.x() + static_cast<int>(radius * std::cos(2 * kPi * angle)),
            centre.y() + static_cast<int>(radius * std::sin(2 * kPi * angle))};
}

PieLayout ComputePieLayout(const QRect& area, std::span<const double> values, std::span<const QString> labels,
                           const QFontMetrics& metrics) {
    const std::size_t count =
        std::min({values.size(), labels.size(), static_cast<std::size_t>(kMaxPieSlices)});
    values = values.first(count);
    const int left = area.left();
    const int top = area.top();
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();

    int legendWidth = 0;
    for (std::size_t i = 0; i < count; ++i)
        legendWidth = std::max(
            legendWidth, metrics.horizontalAdvance(QStringLiteral("XX") + LegendText(labels[i], values[i])));
    legendWidth = std::min(legendWidth, (right - left) / 2);

    PieLayout layout;
    const int w0 = metrics.horizontalAdvance(QLatin1Char('0'));
    const int h0 = metrics.height();
    const int side = std::min(right - legendWidth - left, bottom - top);
    FramePie(layout, left, top, side, w0 / 2);

    const int lineHeight = h0 + h0 / 4;
    const int box = lineHeight * 3 / 4;
    const int x0 = right - box - w0 - legendWidth;

    const std::vector<double> shares = Shares(values);
    layout.fullDisc = DrawnSlices(shares) <= 1;
    if (layout.fullDisc) {
        for (std::size_t i = 0; i < count; ++i)
            if (shares[i] > 0)
                layout.discSlice = static_cast<int>(i);
    } else {
        // Labels outside the rim stay left of the legend and inside the area.
        const QRect room = FromEdges(left, top, x0, bottom);
        const int gap = w0 / 2;
        layout.slices = CutSlices(layout, shares);
        // A ring around the pie, wide enough for a label beside or above it, keeps such labels whole.
        const int ring = gap + metrics.horizontalAdvance(QStringLiteral("100%")) + h0;
        if (PlaceLabels(layout, room, metrics, gap) && side - 2 * ring > w0) {
            FramePie(layout, left + ring, top + ring, side - 2 * ring, w0 / 2);
            layout.slices = CutSlices(layout, shares);
            PlaceLabels(layout, room, metrics, gap);
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        const int y = top + w0 / 2 + static_cast<int>(i) * lineHeight;
        layout.legend.push_back({static_cast<int>(i), FromEdges(x0, y + 2, x0 + box, y + lineHeight - 2),
                                 FromEdges(x0 + box + w0, y, right - w0 / 2, y + lineHeight),
                                 LegendText(labels[i], values[i])});
    }
    return layout;
}

} // namespace vitrino
