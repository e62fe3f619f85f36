#include "PieLayout.h"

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
    const int squareLeft = left + w0 / 2;
    const int squareTop = top + w0 / 2;
    const int squareRight = left + side - w0 / 2;
    const int squareBottom = top + side - w0 / 2;
    layout.square = FromEdges(squareLeft, squareTop, squareRight, squareBottom);
    layout.centre = {(squareLeft + squareRight) / 2, (squareTop + squareBottom) / 2};
    layout.radius = (squareRight - squareLeft) / 2;

    const std::vector<double> shares = Shares(values);
    const auto drawn = std::ranges::count_if(shares, [](double share) { return share > 0; });
    layout.fullDisc = drawn <= 1;
    if (layout.fullDisc) {
        for (std::size_t i = 0; i < count; ++i)
            if (shares[i] > 0)
                layout.discSlice = static_cast<int>(i);
    } else {
        const QPoint edge(layout.centre.x() + layout.radius, layout.centre.y());
        double before = 0;
        QPoint start = edge;
        for (std::size_t i = 0; i < count; ++i) {
            if (shares[i] <= 0)
                continue;
            PieSliceLayout slice;
            slice.index = static_cast<int>(i);
            slice.start = before;
            slice.share = shares[i];
            slice.startPoint = start;
            const bool last = static_cast<long>(layout.slices.size()) + 1 == drawn;
            slice.endPoint = last ? edge : PiePoint(layout.centre, before + shares[i], layout.radius);
            slice.anchor = PiePoint(layout.centre, before + shares[i] / 2, 2 * layout.radius / 3);
            slice.percent = QString::asprintf("%.0f%%", shares[i] * 100);
            const int tw = metrics.horizontalAdvance(slice.percent);
            const int th = metrics.height();
            const int x1 = slice.anchor.x() - tw / 2;
            const int y1 = slice.anchor.y() - th / 2;
            const int x2 = slice.anchor.x() + 2 * tw;
            const int y2 = slice.anchor.y() + 2 * th;
            slice.labelRect = FromEdges(x1, y1, x2, y2);
            slice.hitRect = FromEdges(x1 - (x2 - x1) / 2, y1 - (y2 - y1) / 2, x2, y2);
            layout.slices.push_back(slice);
            before += shares[i];
            start = slice.endPoint;
        }
    }

    const int lineHeight = h0 + h0 / 4;
    const int box = lineHeight * 3 / 4;
    const int x0 = right - box - w0 - legendWidth;
    for (std::size_t i = 0; i < count; ++i) {
        const int y = squareTop + static_cast<int>(i) * lineHeight;
        layout.legend.push_back({static_cast<int>(i), FromEdges(x0, y + 2, x0 + box, y + lineHeight - 2),
                                 FromEdges(x0 + box + w0, y, right - w0 / 2, y + lineHeight),
                                 LegendText(labels[i], values[i])});
    }
    return layout;
}

} // namespace vitrino
