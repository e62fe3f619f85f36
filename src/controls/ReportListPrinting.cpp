// Printing of CReportListCtrl: the list as a table over pages, with a header line on every page.
#include "CPrintJob.h"
#include "CReportListCtrl.h"
#include "CTotalsBar.h"
#include "desktop/QtText.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace vitrino {
namespace {

constexpr int kSmallestFontSize = 7;
const QColor kRuleColour(0, 0, 128);
const QColor kShadeColour(230, 230, 230);
const QColor kTitleTextColour(255, 255, 255);

QFont PrintFont(int pointSize, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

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

struct PrintFontChoice {
    int pointSize = 0;
    int gap = 0;
    std::vector<int> widths;
};

// The requested size, or with `fit` the first size down to 7 points at which the columns fit
// into `available` pixels (7 when none does). Leaves the chosen font selected.
PrintFontChoice FitFont(QPainter& painter, const std::vector<std::vector<QString>>& columns, int pointSize,
                        bool fit, int available) {
    for (;;) {
        painter.setFont(PrintFont(pointSize));
        const int gap = painter.fontMetrics().horizontalAdvance(QLatin1Char('A'));
        std::vector<int> widths = MeasureColumns(painter, columns, gap);
        const bool fits = std::accumulate(widths.begin(), widths.end(), 0) <= available;
        if (fits || !fit || pointSize <= kSmallestFontSize)
            return {pointSize, gap, std::move(widths)};
        --pointSize;
    }
}

} // namespace

std::string CReportListCtrl::PrintedCell(int row, int column) const {
    if (row == kPrintTitleRow)
        return GetColumnTitle(column);
    if (row == kPrintTotalsRow)
        return m_totalsBar ? m_totalsBar->GetText(column) : std::string();
    return PrintedText(row, column);
}

bool CReportListCtrl::Print(const std::string& title, int value, int fontSize, int left, int top, int right,
                            int bottom) {
    const int rows = GetItemCount();
    if (rows == 0)
        return false;
    const int totalRows = m_totalsBar ? rows + 1 : rows;

    CPrintJob job;
    job.Settings().dialogValue = 1;
    job.Settings().fitToWidth = 1;
    job.Settings().fontSize = fontSize;
    if (!job.Begin(ToQString(title), value) || !job.NewPage())
        return false;
    job.Painter()->save();

    const bool margins = left != 0 || top != 0 || right != 0 || bottom != 0;
    const QRect area =
        margins ? CPrintJob::MarginRect(*job.Printer(), left, top, right, bottom) : job.PageRect();

    std::vector<std::vector<QString>> columns(static_cast<std::size_t>(m_columnCount));
    for (int column = 0; column < m_columnCount; ++column) {
        std::vector<QString>& texts = columns[static_cast<std::size_t>(column)];
        texts.reserve(static_cast<std::size_t>(totalRows + 1));
        texts.push_back(ToQString(GetColumnTitle(column)));
        for (int row = 0; row < rows; ++row)
            texts.push_back(ToQString(PrintedText(row, column)));
        if (m_totalsBar)
            texts.push_back(ToQString(m_totalsBar->GetText(column)));
    }
    const PrintFontChoice font = FitFont(*job.Painter(), columns, job.Settings().fontSize,
                                         job.Settings().fitToWidth != 0, area.width() + 10);

    const int textHeight = job.Painter()->fontMetrics().height();
    const int lineHeight = textHeight > 0 ? textHeight + textHeight / 5 : 10;
    const int rowsPerPage = std::max(1, area.height() / lineHeight - 3);
    const int pages = (totalRows + rowsPerPage - 1) / rowsPerPage;
    const QString titleText = ToQString(title);

    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !job.NewPage())
            continue;
        QPainter& painter = *job.Painter();
        const auto line = [&](int index) {
            return QRect(area.left(), area.top() + index * lineHeight, area.width(), lineHeight);
        };

        painter.save();
        painter.setFont(PrintFont(font.pointSize, true));
        painter.setPen(Qt::black);
        constexpr int kHeaderFlags = Qt::AlignVCenter | Qt::TextSingleLine;
        painter.drawText(line(0), Qt::AlignLeft | kHeaderFlags, titleText);
        painter.drawText(line(0), Qt::AlignRight | kHeaderFlags,
                         QStringLiteral("Seite %1/%2").arg(page + 1).arg(pages));
        painter.setPen(QPen(kRuleColour, 2));
        const int ruleY = line(1).center().y();
        painter.drawLine(area.left(), ruleY, area.right(), ruleY);
        painter.restore();

        PrintRow(painter, line(2), font.widths, font.gap, kPrintTitleRow, true);
        const int end = std::min((page + 1) * rowsPerPage, totalRows);
        for (int index = page * rowsPerPage; index < end; ++index) {
            const int position = index - page * rowsPerPage;
            if (index < rows)
                PrintRow(painter, line(3 + position), font.widths, font.gap, index, position % 2 == 1);
            else
                PrintRow(painter, line(3 + position), font.widths, font.gap, kPrintTotalsRow, true);
        }
    }
    if (QPainter* painter = job.Painter())
        painter->restore();
    job.End();
    return true;
}

void CReportListCtrl::PrintRow(QPainter& painter, const QRect& area, const std::vector<int>& widths, int gap,
                               int row, bool shade) const {
    painter.save();
    if (row < 0) {
        painter.fillRect(area, kRuleColour);
        painter.setPen(kTitleTextColour);
    } else {
        if (shade)
            painter.fillRect(area, kShadeColour);
    }
    int x = area.left();
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const int right = std::min(x + widths[column], area.right() + 1);
        if (x < right) {
            if (row >= 0)
                painter.setPen(PrintedTextColour(row, static_cast<int>(column)));
            const Qt::Alignment align = row == kPrintTitleRow
                                            ? Qt::AlignHCenter
                                            : ToQtAlignment(GetColumnFormat(static_cast<int>(column)));
            painter.drawText(QRect(x, area.top(), right - x, area.height()),
                             static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine),
                             ToQString(PrintedCell(row, static_cast<int>(column))));
        }
        x += widths[column] + gap;
    }
    painter.restore();
}

} // namespace vitrino
