/*
 * Draws a pie with percentages and a legend, and lets a click on a percentage highlight its slice.
 * The geometry is computed afresh from the widget's size, the values and the labels at every
 * paint. Painting the slices stores where each percentage landed, and the hit test reads those
 * stored areas instead of computing its own. A left press runs the hit test first and emits
 * clicked afterwards, so the owner reads the new highlight.
 */
#include "CPieChart.h"

#include "DesignFonts.h"
#include "qt/QtText.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vitrino {
namespace {

// Black or white, whichever stands out more from the ground: black on the light slices, white on the
// dark blue and red ones. Above this relative luminance black has the greater contrast (WCAG 2).
QColor TextColourOn(const QColor& ground) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The dark blue (0, 0, 224) comes to 0.0722 * 0.745, about 0.054, and gets white text; the
    // green (0, 224, 0) comes to 0.7152 * 0.745, about 0.53, and gets black.
    const double luminance =
        0.2126 * linear(ground.redF()) + 0.7152 * linear(ground.greenF()) + 0.0722 * linear(ground.blueF());
    constexpr double kEqualContrast = 0.179;
    return luminance > kEqualContrast ? Qt::black : Qt::white;
}

} // namespace

CPieChart::CPieChart(QWidget* parent)
    : QWidget(parent), m_colours{QColor(0, 224, 0),    QColor(224, 0, 0),     QColor(0, 0, 224),
                                 QColor(255, 255, 0),  QColor(224, 0, 224),   QColor(0, 224, 224),
                                 QColor(128, 64, 0),   QColor(255, 255, 255), QColor(192, 192, 192),
                                 QColor(128, 128, 255)} {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CPieChart::SetSliceCount(int count) {
    // CurrentLayout takes the first count entries of the fixed arrays, so a larger count would
    // reach past their end; 12 becomes 10.
    m_sliceCount = std::clamp(count, 0, kMaxPieSlices);
    update();
}

void CPieChart::SetSlice(int index, const std::string& label, double value) {
    // The limit is the array size, not the slice count, so slices may be filled before the count
    // is set.
    if (index < 0 || index >= kMaxPieSlices)
        return;
    m_labels[static_cast<std::size_t>(index)] = ToQString(label);
    m_values[static_cast<std::size_t>(index)] = value;
    update();
}

QRect CPieChart::LabelRect(int index) const {
    return index >= 0 && index < kMaxPieSlices ? m_labelRects[static_cast<std::size_t>(index)] : QRect();
}

PieLayout CPieChart::CurrentLayout() const {
    const auto count = static_cast<std::size_t>(m_sliceCount);
    return ComputePieLayout(rect(), std::span(m_values).first(count), std::span(m_labels).first(count),
                            QFontMetrics(DesignFont(m_fontSize)));
}

QColor CPieChart::FillColour(int index) const {
    // No bounds check: the index must name a slice. The value -1 for no highlight matches none.
    return index == m_highlighted ? HighlightColour() : m_colours[static_cast<std::size_t>(index)];
}

void CPieChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(DesignFont(m_fontSize));
    const PieLayout layout = CurrentLayout();
    const QPen outline(Qt::black, 1);

    if (layout.fullDisc) {
        painter.setPen(outline);
        painter.setBrush(FillColour(layout.discSlice));
        painter.drawEllipse(layout.square);
        painter.setPen(TextColourOn(FillColour(layout.discSlice)));
        painter.drawText(layout.square, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("100%"));
    } else {
        // Qt counts angles counter-clockwise in sixteenths of a degree; the slices run clockwise.
        for (const PieSliceLayout& slice : layout.slices) {
            painter.setPen(outline);
            painter.setBrush(FillColour(slice.index));
            // Shares are parts of a turn and 5760 is 360 * 16: a quarter gives a span of -1440,
            // which is 90 degrees clockwise.
            painter.drawPie(layout.square, static_cast<int>(std::lround(-slice.start * 5760)),
                            static_cast<int>(std::lround(-slice.share * 5760)));
        }
        // A second pass, so that no slice is painted over the percentage of an earlier one.
        for (const PieSliceLayout& slice : layout.slices) {
            m_labelRects[static_cast<std::size_t>(slice.index)] = slice.hitRect;
            m_shownLabels[static_cast<std::size_t>(slice.index)] = slice.labelRect;
            if (slice.labelRect.isEmpty())
                continue; // no room for it
            // A percentage beside its slice stands on the white ground and is black.
            painter.setPen(TextColourOn(slice.inSlice ? FillColour(slice.index) : QColor(Qt::white)));
            painter.drawText(slice.labelRect,
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                             slice.percent);
            if (slice.index == m_highlighted) {
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                // The pen adds a pixel at the right and bottom; taking one off keeps the frame
                // inside the click area.
                painter.drawRect(slice.hitRect.adjusted(0, 0, -1, -1));
            }
        }
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const PieLegendRow& row : layout.legend) {
        painter.setPen(outline);
        // The legend keeps the slice's own colour while it is highlighted.
        painter.setBrush(m_colours[static_cast<std::size_t>(row.index)]);
        painter.drawRect(row.box.adjusted(0, 0, -1, -1));
        painter.drawText(row.textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, row.text);
    }
}

void CPieChart::HitTest(const QPoint& point) {
    // Stays -1 when no percentage is hit, which removes the highlight.
    int candidate = -1;
    for (int i = 0; i < m_sliceCount; ++i) {
        const QRect& area = m_labelRects[static_cast<std::size_t>(i)];
        if (!area.isEmpty() && area.contains(point))
            candidate = i;
    }
    // Click areas of labels side by side overlap; a click on a percentage itself picks its slice.
    for (int i = 0; i < m_sliceCount; ++i)
        if (m_shownLabels[static_cast<std::size_t>(i)].contains(point))
            candidate = i;
    if (candidate != m_highlighted) {
        m_highlighted = candidate;
        // Drawn at once, before the owner's handler for clicked runs.
        repaint();
    }
}

void CPieChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    HitTest(event->position().toPoint());
    Q_EMIT clicked();
}

// The second press of a quick pair arrives here and counts as a click of its own.
void CPieChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    HitTest(event->position().toPoint());
    Q_EMIT clicked();
}

} // namespace vitrino
