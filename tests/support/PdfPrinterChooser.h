#pragma once

#include "controls/CPrintJob.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QStringList>

#include <memory>
#include <optional>

namespace vitrino::test {

// Answers the print dialog with a PDF printer writing to `path` (nothing = Cancel) and counts the
// questions. A page height can be chosen in lines of the printed 10-point font, so that a page holds
// a known number of body rows.
class PdfPrinterChooser final : public PrinterChooser {
public:
    static constexpr int kResolution = 300;

    explicit PdfPrinterChooser(std::optional<QString> path) : m_path(std::move(path)), m_scope(*this) {}

    // Pages holding `bodyRows` rows under the header, rule and title lines.
    void SetBodyRowsPerPage(int bodyRows) { m_bodyRows = bodyRows; }

    std::unique_ptr<QPrinter> Choose(PrintSettings& settings) override {
        ++m_questions;
        m_settings = settings;
        if (!m_path)
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(*m_path);
        printer->setResolution(kResolution);
        QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                           QPageLayout::Millimeter);
        if (m_bodyRows > 0) {
            QFont font(QStringLiteral("Arial"));
            font.setPointSize(settings.fontSize);
            const int height = QFontMetrics(font, printer.get()).height();
            const int line = height + height / 5;
            // Half a line to spare, so that rounding the page to points changes nothing.
            const double pixels = line * (m_bodyRows + 3) + line / 2.0;
            layout = QPageLayout(QPageSize(QSizeF(210, pixels * 25.4 / kResolution), QPageSize::Millimeter),
                                 QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
        }
        printer->setPageLayout(layout);
        return printer;
    }

    int Questions() const { return m_questions; }
    const PrintSettings& AskedSettings() const { return m_settings; }

private:
    std::optional<QString> m_path;
    int m_bodyRows = 0;
    int m_questions = 0;
    PrintSettings m_settings;
    ScopedPrinterChooser m_scope;
};

// The text of each page of a PDF file, as pdftotext reads it (layout kept).
inline QStringList PdfPages(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

} // namespace vitrino::test
