// The statistics view over the 100,000-object file (no series pictures, so no thumbnails): switching
// to it, which counts every series figure and fills the pie chart, the summary and the series list,
// with and without its first paint.
#include "LargeObjectFile.h"

#include "model/RebuildTables.h"
#include "views/CMainFrame.h"
#include "views/ViewFactory.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void MakeCollection() {
    static const bool made = [] {
        vitrino::bench::LargeObjectFile();
        // The registry file lives in the temporary folder: the benchmark never reads the user's.
        setenv("XDG_CONFIG_HOME", std::filesystem::current_path().c_str(), 1);
        RebuildTables();
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

// Argument: 1 to include the first paint of the whole frame.
void BM_OpenStatistik(benchmark::State& state) {
    MakeCollection();
    vitrino::CMainFrame frame(vitrino::CreateView);
    frame.resize(1024, 768);
    frame.show();
    QApplication::processEvents();
    for (auto _ : state) {
        frame.SetView(vitrino::ViewNumber::Statistik, -1);
        if (state.range(0))
            benchmark::DoNotOptimize(frame.grab());
        state.PauseTiming();
        frame.SetView(vitrino::ViewNumber::Hauptmenue, -1);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenStatistik)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
