/*
 * Lays a list out as printed pages. PrintListPages converts the texts and colours once into
 * PrintedTexts, then FitFont measures the columns with the sink's painter and picks the font size,
 * and RowPrinter draws one line at a time from these two. Widths, line height and page count are
 * all fixed before anything is drawn, because the header of the first page already names the
 * number of pages. The chosen font stays selected on the painter from page to page, so code that
 * changes it has to put it back.
 */
#include "ListPages.h"

#include "CellMarkColours.h"
#include "QtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace vitrino {
namespace {

constexpr int kSmallestPointSize = 7;
const QColor kRuleColour(0, 0, 128);
const QColor kShadeColour(230, 230, 230);
const QColor kTitleTextColour(255, 255, 255);
constexpr int kSingleLine = Qt::AlignVCenter | Qt::TextSingleLine;

QFont PrintFont(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

Qt::Alignment ToQtAlignment(SpaltenAusrichtung ausrichtung) {
    switch (ausrichtung) {
    case SpaltenAusrichtung::Mitte:
        return Qt::AlignHCenter;
    case SpaltenAusrichtung::Rechts:
        return Qt::AlignRight;
    case SpaltenAusrichtung::Links:
        break;
    }
    return Qt::AlignLeft;
}

// One printed cell: its text without the mark and its colour.
struct PrintedCell {
    QString text;
    QColor colour;
};

// The list's texts as they are printed, converted once: the column widths are measured over all of
// them before the first page.
class PrintedTexts {
public:
    explicit PrintedTexts(const PrintedList& list) : m_list(list) {
        const ListenTabelle& liste = list.liste;
        m_columns.resize(liste.spalten.size());
        for (std::size_t column = 0; column < m_columns.size(); ++column) {
            std::vector<QString>& texts = m_columns[column];
            texts.reserve(liste.zeilen.size() + 2);
            texts.push_back(ToQString(liste.spalten[column].titel));
            // The totals may be fewer than the columns; Total() then gives an empty text for the
            // rest.
            if (column < liste.summen.size())
                texts.push_back(ToQString(liste.summen[column]));
        }
        // Both vectors get an entry for every row, whatever its kind, so one row number indexes
        // either.
        m_groups.resize(liste.zeilen.size());
        m_cells.resize(liste.zeilen.size());
        for (std::size_t row = 0; row < liste.zeilen.size(); ++row) {
            const std::vector<std::string>& zellen = liste.zeilen[row].zellen;
            if (list.cellMarks && !zellen.empty()) {
                MarkedCell first = ParseCellMark(zellen[0], true);
                if (first.mark == CellMark::Group) {
                    // A heading spans the row and so widens no column.
                    m_groups[row] = ToQString(first.text);
                    // This leaves m_cells[row] empty, so the cells of a group row must not be
                    // indexed; BodyRow asks IsGroupRow first.
                    continue;
                }
            }
            std::vector<PrintedCell>& cells = m_cells[row];
            // Every other row ends up with exactly one cell per column: a short row is filled up
            // with empty cells and surplus cells are dropped. BodyRow relies on this when it
            // indexes by column.
            for (std::size_t column = 0; column < m_columns.size(); ++column) {
                const std::string_view zelle = column < zellen.size() ? zellen[column] : std::string_view();
                PrintedCell cell{ToQString(zelle), QColor(0, 0, 0)};
                // Without cell marks nothing is parsed, so a text such as "<green>" would be
                // printed as it stands, in black.
                if (list.cellMarks) {
                    const MarkedCell marked = ParseCellMark(zelle, column == 0);
                    cell = {ToQString(marked.text), MarkTextColour(marked.mark)};
                }
                m_columns[column].push_back(cell.text);
                cells.push_back(std::move(cell));
            }
        }
    }

    int RowCount() const { return static_cast<int>(m_cells.size()); }
    bool HasTotals() const { return !m_list.liste.summen.empty(); }
    const std::vector<std::vector<QString>>& Columns() const { return m_columns; }
    bool Shaded() const { return !m_list.cellMarks; }

    QString Title(std::size_t column) const { return ToQString(m_list.liste.spalten[column].titel); }
    QString Total(std::size_t column) const {
        return column < m_list.liste.summen.size() ? ToQString(m_list.liste.summen[column]) : QString();
    }
    Qt::Alignment Alignment(std::size_t column) const {
        return ToQtAlignment(m_list.liste.spalten[column].ausrichtung);
    }
    const QString& GroupHeading(int row) const { return m_groups[static_cast<std::size_t>(row)]; }
    // A default QString is null, which is how the constructor leaves the entry of every row that
    // is not a heading.
    bool IsGroupRow(int row) const { return !GroupHeading(row).isNull(); }
    const std::vector<PrintedCell>& Cells(int row) const { return m_cells[static_cast<std::size_t>(row)]; }

private:
    // Title, Total and Alignment read the list again while pages are drawn, so it must outlive
    // this object.
    const PrintedList& m_list;
    std::vector<std::vector<QString>> m_columns; // per column: title, total, then every row's text
    std::vector<QString> m_groups;               // per row: the group heading, null for other rows
    std::vector<std::vector<PrintedCell>> m_cells;
};

// The column widths at the painter's font: the widest text of each column plus half a gap.
std::vector<int> MeasureColumns(const QPainter& painter, const std::vector<std::vector<QString>>& columns,
                                int gap) {
    const QFontMetrics metrics = painter.fontMetrics();
    std::vector<int> widths;
    for (const std::vector<QString>& texts : columns) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        widths.push_back(width + gap / 2);
    }
    return widths;
}

struct FontChoice {
    int pointSize = 0;
    int gap = 0;
    std::vector<int> widths;
};

// The requested size, or with fitting the first size down to 7 points at which the columns fit into
// `available` pixels (7 when none does). Leaves the chosen font selected.
FontChoice FitFont(QPainter& painter, const std::vector<std::vector<QString>>& columns, PrintFormat format,
                   int available) {
    // The loop has no condition of its own: it ends at the first size that fits, at once when
    // fitting is off, or at 7. From 10 it tries 10, 9, 8 and 7; a requested 6 is measured once and
    // kept, never enlarged.
    for (int pointSize = format.pointSize;; --pointSize) {
        // The font must be set before measuring, since the gap and MeasureColumns both read the
        // painter's current metrics.
        painter.setFont(PrintFont(pointSize));
        const int gap = painter.fontMetrics().horizontalAdvance(QLatin1Char('A'));
        std::vector<int> widths = MeasureColumns(painter, columns, gap);
        const bool fits = std::accumulate(widths.begin(), widths.end(), 0) <= available;
        if (fits || !format.fitToWidth || pointSize <= kSmallestPointSize)
            return {pointSize, gap, std::move(widths)};
    }
}

// Draws the rows of one list into lines of the chosen font.
class RowPrinter {
public:
    RowPrinter(const PrintedTexts& texts, const FontChoice& font) : m_texts(texts), m_font(font) {}

    void TitleRow(QPainter& painter, const QRect& line) const {
        Columns(painter, line, kTitleTextColour, [this](std::size_t column) {
            return std::pair{m_texts.Title(column), Qt::Alignment(Qt::AlignHCenter)};
        });
    }

    void TotalsRow(QPainter& painter, const QRect& line) const {
        Columns(painter, line, kTitleTextColour, [this](std::size_t column) {
            return std::pair{m_texts.Total(column), m_texts.Alignment(column)};
        });
    }

    void BodyRow(QPainter& painter, const QRect& line, int row, bool shade) const {
        // Must come before Cells(): a group row has none.
        if (m_texts.IsGroupRow(row)) {
            painter.fillRect(line, GroupBandColour());
            painter.setPen(Qt::black);
            painter.drawText(line, Qt::AlignLeft | kSingleLine, m_texts.GroupHeading(row));
            return;
        }
        if (shade && m_texts.Shaded())
            painter.fillRect(line, kShadeColour);
        const std::vector<PrintedCell>& cells = m_texts.Cells(row);
        Columns(painter, line, std::nullopt, [&](std::size_t column) {
            // The pen is set as a side effect of fetching the cell, which works because Columns
            // calls this right before it draws the text.
            painter.setPen(cells[column].colour);
            return std::pair{cells[column].text, m_texts.Alignment(column)};
        });
    }

private:
    // Each column's text in its width, clipped at the line's right edge; a column that starts beyond
    // it is left out. The title and totals rows are white on the rule's colour.
    template <typename CellOf>
    void Columns(QPainter& painter, const QRect& line, std::optional<QColor> band, CellOf cellOf) const {
        // Pen changes made here or by cellOf end with the row.
        painter.save();
        // `band` holds the colour of the text; the fill is always kRuleColour. Without it the
        // background is the caller's and cellOf sets the pen.
        if (band) {
            painter.fillRect(line, kRuleColour);
            painter.setPen(*band);
        }
        int x = line.left();
        for (std::size_t column = 0; column < m_font.widths.size(); ++column) {
            // QRect::right() is the last pixel inside, so adding 1 gives the exclusive edge. On a
            // line from 0 with width 100, a column starting at 90 and 30 wide is cut to 10 pixels.
            const int right = std::min(x + m_font.widths[column], line.right() + 1);
            if (x < right) {
                const auto [text, alignment] = cellOf(column);
                painter.drawText(QRect(x, line.top(), right - x, line.height()),
                                 static_cast<int>(alignment | kSingleLine), text);
            }
            // Advances by a full gap beyond the cell's rectangle, also for columns that were left
            // out.
            x += m_font.widths[column] + m_font.gap;
        }
        painter.restore();
    }

    const PrintedTexts& m_texts;
    const FontChoice& m_font;
};

} // namespace

void PrintListPages(PageSink& sink, const QRect& area, const QString& title, const PrintedList& list,
                    PrintFormat format) {
    QPainter* first = sink.Painter();
    if (!first)
        return;
    // Paired with the restore at the end, so the caller's painter gets its own font and pen back.
    first->save();
    const PrintedTexts texts(list);
    const FontChoice font = FitFont(*first, texts.Columns(), format, area.width() + 10);
    const RowPrinter rows(texts, font);

    const int textHeight = first->fontMetrics().height();
    // A fifth of the text height is added as spacing: 40 pixels give lines of 48. The fallback of
    // 10 keeps the division below from dividing by zero.
    const int lineHeight = textHeight > 0 ? textHeight + textHeight / 5 : 10;
    // Three lines go to the header, the rule and the column titles: a height of 2400 with lines of
    // 48 gives 50 - 3 = 47 rows. At least 1, as the page count divides by it.
    const int rowsPerPage = std::max(1, area.height() / lineHeight - 3);
    const int bodyRows = texts.RowCount();
    // The totals count as one more row, so they can end up alone on the last page.
    const int totalRows = texts.HasTotals() ? bodyRows + 1 : bodyRows;
    // Rounds up: with 47 rows to a page, 94 rows take 2 pages and 95 take 3. An empty list without
    // totals computes 0 and still gets one page.
    const int pages = std::max(1, (totalRows + rowsPerPage - 1) / rowsPerPage);
    const QFont bold = PrintFont(font.pointSize, true);

    for (int page = 0; page < pages; ++page) {
        // Skips the page instead of returning, so that the restore after the loop is still
        // reached.
        if (page > 0 && !sink.NewPage())
            continue;
        QPainter& painter = *sink.Painter();
        const auto line = [&](int index) {
            return QRect(area.left(), area.top() + index * lineHeight, area.width(), lineHeight);
        };

        // Keeps the bold font and the thick pen to the header; the rows below need the regular
        // font the columns were measured with.
        painter.save();
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(line(0), Qt::AlignLeft | kSingleLine, title);
        painter.drawText(line(0), Qt::AlignRight | kSingleLine,
                         QStringLiteral("Seite %1/%2").arg(page + 1).arg(pages));
        painter.setPen(QPen(kRuleColour, 2));
        const int ruleY = line(1).center().y();
        painter.drawLine(area.left(), ruleY, area.right(), ruleY);
        painter.restore();

        rows.TitleRow(painter, line(2));
        const int end = std::min((page + 1) * rowsPerPage, totalRows);
        for (int index = page * rowsPerPage; index < end; ++index) {
            // Counted from the top of each page, so the shading starts afresh there: the first row
            // is plain, the second shaded.
            const int position = index - page * rowsPerPage;
            if (index < bodyRows)
                rows.BodyRow(painter, line(3 + position), index, position % 2 == 1);
            else
                rows.TotalsRow(painter, line(3 + position));
        }
    }
    // Asked for again because the painter is gone if the device failed on the way.
    if (QPainter* painter = sink.Painter())
        painter->restore();
}

} // namespace vitrino
