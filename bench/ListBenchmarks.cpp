// The report list with 100,000 rows: filling it, one header-click sort per sort type, a column total.
#include "controls/CReportListCtrl.h"
#include "controls/CTotalsBar.h"
#include "controls/ListSort.h"
#include "controls/TotalText.h"

#include <QApplication>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using vitrino::CReportListCtrl;
using vitrino::CTotalsBar;

constexpr int kRows = 100'000;
// The index here is also the column number: MakeRows must put the text for sort type i into
// row[i], and ListPage sets up its columns in the same order.
constexpr std::array kSortTypes{vitrino::kSortText, vitrino::kSortNumber,   vitrino::kSortDate,
                                vitrino::kSortTime, vitrino::kSortBirthday, vitrino::kSortNumberDescending};

// One column per sort type, filled with random texts of the kind such columns show.
std::vector<std::array<std::string, kSortTypes.size()>> MakeRows() {
    // A fixed seed gives the same rows on every run, so timings of different runs compare the same
    // work.
    std::mt19937 random(4711);
    auto between = [&random](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    constexpr std::array kSyllables{"hip", "Po", "ta", "Kro", "ko", "dil", "Af", "fe", "\xE4r", "B\xE4r"};
    std::vector<std::array<std::string, kSortTypes.size()>> rows(kRows);
    for (auto& row : rows) {
        for (int syllable = between(2, 5); syllable > 0; --syllable)
            row[0] += kSyllables[static_cast<std::size_t>(between(0, kSyllables.size() - 1))];
        // Starting the second part at 10 keeps it at two digits without padding, as in "7.45 EUR";
        // the minutes below do the same.
        row[1] = std::to_string(between(0, 99)) + "." + std::to_string(between(10, 99)) + " EUR";
        row[2] = std::to_string(between(1, 28)) + "." + std::to_string(between(1, 12)) + "." +
                 std::to_string(between(1990, 2026));
        row[3] = std::to_string(between(0, 23)) + ":" + std::to_string(between(10, 59));
        row[4] = std::to_string(between(1, 31)) + "." + std::to_string(between(1, 12)) + "." +
                 std::to_string(between(50, 99));
        row[5] = std::to_string(between(0, 500));
    }
    return rows;
}

const auto& Rows() {
    static const auto rows = MakeRows();
    return rows;
}

// A shown list with its totals bar, as a view lays them out.
class ListPage {
public:
    ListPage() {
        // The layout makes both widgets children of m_page, which deletes them; the raw pointers
        // own nothing after this.
        auto* layout = new QVBoxLayout(&m_page);
        layout->addWidget(m_list);
        layout->addWidget(m_bar);
        m_list->SetTotalsBar(m_bar);
        m_list->SetColumnCount(static_cast<int>(kSortTypes.size()));
        for (std::size_t column = 0; column < kSortTypes.size(); ++column)
            m_list->SetColumn(static_cast<int>(column), "Spalte", vitrino::ColumnAlign::Left,
                              kSortTypes[column]);
        m_page.resize(800, 600);
        m_page.show();
        // Handles the pending show and layout events now, so that they don't fall into a
        // benchmark's timed part.
        QApplication::processEvents();
    }

    // As the program fills its lists: the rows reach the views in one go.
    void Fill() {
        // Must live until the last row is in, hence a local of the whole function and not of the
        // loop.
        CReportListCtrl::Appending appending(*m_list);
        for (const auto& texts : Rows()) {
            const int row = m_list->InsertItem(texts[0]);
            for (std::size_t column = 1; column < texts.size(); ++column)
                m_list->SetItemText(row, static_cast<int>(column), texts[column]);
            // Item data runs from 1 to 100,000, so no row carries 0.
            m_list->SetItemData(row, row + 1);
        }
    }

    CReportListCtrl& List() { return *m_list; }

private:
    QWidget m_page;
    CReportListCtrl* m_list = new CReportListCtrl;
    CTotalsBar* m_bar = new CTotalsBar;
};

void BM_FillList(benchmark::State& state) {
    ListPage page;
    for (auto _ : state) {
        state.PauseTiming();
        // Without emptying the list each iteration would append another 100,000 rows to those of
        // the one before.
        page.List().DeleteAllItems();
        QApplication::processEvents();
        state.ResumeTiming();
        page.Fill();
    }
}
BENCHMARK(BM_FillList)->Unit(benchmark::kMillisecond);

// One header click on the column of the sort type given, starting from the order of another column.
void BM_SortByColumn(benchmark::State& state) {
    ListPage page;
    page.Fill();
    const int column = static_cast<int>(state.range(0));
    // The next column, wrapping at the end: column 5 gives (5 + 1) % 6 = 0. With six columns it is
    // never the measured column itself.
    const int previous = (column + 1) % static_cast<int>(kSortTypes.size());
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the rows back into the other order, untimed; otherwise every iteration after the
        // first would click a column that is already sorted.
        page.List().SortByColumn(previous);
        QApplication::processEvents();
        state.ResumeTiming();
        page.List().SortByColumn(column);
    }
}
// DenseRange includes both ends, so the last argument is the last column, 5, and not the count.
BENCHMARK(BM_SortByColumn)->DenseRange(0, kSortTypes.size() - 1)->Unit(benchmark::kMillisecond);

void BM_ComputeTotal(benchmark::State& state) {
    ListPage page;
    page.Fill();
    for (auto _ : state) {
        // Column 1 holds amounts such as "7.45 EUR", column 5 plain whole numbers from 0 to 500;
        // one iteration times both totals together.
        page.List().ComputeTotal(1, vitrino::kTotalSum);
        page.List().ComputeTotal(5, vitrino::kTotalAverage);
    }
}
BENCHMARK(BM_ComputeTotal)->Unit(benchmark::kMillisecond);

} // namespace
