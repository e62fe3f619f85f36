#pragma once

#include "ColumnAlign.h"

#include <QWidget>

#include <array>
#include <string>

namespace vitrino {

// The strip under a list that shows one text per column (totals, counts), aligned with the list's
// columns and scrolled with it. The list keeps count, widths and alignments current.
class CTotalsBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxCells = 20;

    explicit CTotalsBar(QWidget* parent = nullptr);

    void SetCount(int count);
    int GetCount() const { return m_count; }
    void SetWidth(int index, int width);
    int GetWidth(int index) const;
    void SetAlignment(int index, ColumnAlign align);
    // Texts are Windows-1252.
    void SetText(int index, const std::string& text, bool redraw = true);
    std::string GetText(int index) const;
    void SetScrollOffset(int offset);
    int ScrollOffset() const { return m_scrollOffset; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        int width = 0;
        ColumnAlign align = ColumnAlign::Left;
        std::string text;
    };

    bool IsCell(int index) const { return index >= 0 && index < kMaxCells; }

    QColor m_background{255, 255, 255};
    QColor m_textColour{0, 0, 0};
    int m_scrollOffset = 0;
    std::array<Cell, kMaxCells> m_cells;
    int m_count = 0;
};

} // namespace vitrino
