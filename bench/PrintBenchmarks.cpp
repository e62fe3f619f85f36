// Printing a figure list of about 100 A4 pages with its totals to a PDF file; the file is left in
// the working directory (vitrino_bench_print.pdf) to be looked at.
#include "controls/CGroupListCtrl.h"
#include "controls/CPrintJob.h"
#include "controls/CTotalsBar.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace vitrino;

// About 44 rows fit on an A4 page at 10 points with 10 mm margins: about 100 pages.
constexpr int kRows = 4'400;

// Answers the choice of a printer without a dialog: each call returns a new printer, owned by the
// caller, that writes a PDF to the given path.
class PdfChooser final : public PrinterChooser {
public:
    explicit PdfChooser(QString path) : m_path(std::move(path)) {}
    std::unique_ptr<QPrinter> Choose(PrintSettings&) override {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_path);
        // The row estimate at kRows assumes this paper size and these margins; changing them
        // changes the page count.
        printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        return printer;
    }

private:
    QString m_path;
};

int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Counts the page objects in the raw PDF. The \b keeps out "/Type /Pages", the node of the
    // page tree, because the "s" continues the word. Latin-1 maps every byte to one character, so
    // binary parts do no harm.
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
}

void BM_PrintListToPdf(benchmark::State& state) {
    CGroupListCtrl list;
    CTotalsBar totals;
    list.SetTotalsBar(&totals);
    list.SetColumnCount(5);
    for (int column = 0; column < 5; ++column)
        list.SetColumn(column, "Spalte " + std::to_string(column),
                       column == 0 ? ColumnAlign::Left : ColumnAlign::Right, 0);
    for (int row = 0; row < kRows; ++row) {
        // Every twentieth row is a group heading: row 40 becomes "<group>1992 Nr.1 Serie", row 41
        // "Figur 41". That makes 220 headings among the 4,400 rows.
        const int index =
            list.InsertItem(row % 20 == 0 ? "<group>" + std::to_string(1990 + row / 20) + " Nr.1 Serie"
                                          : "Figur " + std::to_string(row));
        list.SetItemText(index, 1, "1.50 EUR");
        // The literal is split because a hex escape takes every hex digit that follows: the "c" of
        // "ck" would become part of \xFC.
        list.SetItemText(index, 2,
                         std::to_string(row % 4) + " St\xFC"
                                                   "ck");
        list.SetItemText(index, 3, row % 3 == 0 ? "<green>1x doppelt" : "");
        list.SetItemText(index, 4, row % 5 == 0 ? "<red>X" : "");
    }
    totals.SetText(0, "Gesamt: " + std::to_string(kRows) + " Figur(en)", false);

    const QString path = QStringLiteral("vitrino_bench_print.pdf");
    // Declared before the scope that refers to it, so it is destroyed after it.
    PdfChooser chooser(path);
    const ScopedPrinterChooser scope(chooser);
    for (auto _ : state)
        benchmark::DoNotOptimize(list.Print("Alle Figuren"));
    // Each iteration prints to the same path, so this counts the pages of the last print, once and
    // outside the timing; 0 means the file could not be opened.
    state.counters["pages"] = PdfPageCount(path);
}
BENCHMARK(BM_PrintListToPdf)->Unit(benchmark::kMillisecond);

} // namespace
