#pragma once

#include "PieLayout.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <string>

namespace vitrino {

// A pie of up to 10 values with a percentage on each slice and a legend of coloured boxes with
// label and value on the right. Clicking a percentage highlights its slice.
class CPieChart : public QWidget {
    Q_OBJECT

public:
    explicit CPieChart(QWidget* parent = nullptr);

    void SetSliceCount(int count); // 0 … 10
    int SliceCount() const { return m_sliceCount; }
    void SetSlice(int index, const std::string& label, double value); // label in Windows-1252
    int HighlightedSlice() const { return m_highlighted; }
    // The click area around slice i's percentage, as last drawn; empty before.
    QRect LabelRect(int index) const;
    PieLayout CurrentLayout() const;

    static QColor HighlightColour() { return {255, 255, 192}; }

Q_SIGNALS:
    // After the hit test of a left click, so the owner can react as to a button.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void HitTest(const QPoint& point);
    QColor FillColour(int index) const;

    std::array<QColor, kMaxPieSlices> m_colours;
    std::array<QString, kMaxPieSlices> m_labels;
    std::array<double, kMaxPieSlices> m_values{};
    std::array<QRect, kMaxPieSlices> m_labelRects{}; // the click areas
    std::array<QRect, kMaxPieSlices> m_shownLabels{};
    int m_sliceCount = 0;
    int m_fontSize = 80; // tenths of a point
    int m_highlighted = -1;
};

} // namespace vitrino
