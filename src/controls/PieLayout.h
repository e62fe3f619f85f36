#pragma once

#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <span>
#include <vector>

namespace vitrino {

inline constexpr int kMaxPieSlices = 10;

// A point on the circle: the angle is a fraction of the full turn from 3 o'clock, clockwise on the screen.
QPoint PiePoint(QPoint centre, double angle, int radius);

struct PieSliceLayout {
    int index = 0;
    double start = 0; // fraction of the turn where the slice begins
    double share = 0; // fraction of the turn it covers
    QPoint startPoint;
    QPoint endPoint;
    QPoint anchor;   // centre of the percentage label
    QString percent; // "25%"
    QRect labelRect; // where the percentage is drawn: inside its slice or outside the rim; empty
                     // when there is no room for it
    bool inSlice = false; // the label lies on the slice's colour, not beside the pie
    QRect hitRect;   // the click area around it; empty with the label
};

struct PieLegendRow {
    int index = 0;
    QRect box;
    QRect textRect;
    QString text; // "label: value"
};

struct PieLayout {
    QRect square; // the pie's square, shrunk by half a digit's width
    QPoint centre;
    int radius = 0;
    bool fullDisc = false;
    int discSlice = 0;                  // the slice that fills the disc
    std::vector<PieSliceLayout> slices; // the drawn slices of a pie
    std::vector<PieLegendRow> legend;
};

// Lays out up to 10 slices (more are ignored) with their labels in `area`: the legend on the
// right takes at most half the width, the pie the largest square left of it, less a ring for the
// labels of slices too small to hold them.
PieLayout ComputePieLayout(const QRect& area, std::span<const double> values, std::span<const QString> labels,
                           const QFontMetrics& metrics);

} // namespace vitrino
