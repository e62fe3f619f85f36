// The catalogue merge of a 20,000-entry package: into an empty data file, and again into the file
// that holds it all already (refresh only).
#include "LargeObjectFile.h"
#include "SyntheticPaket.h"

#include "interchange/NeueSerienWorker.h"
#include "interchange/PaketReader.h"
#include "interchange/PaketTabelle.h"
#include "model/CObjektDatei.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Empty callbacks keep the cost of showing progress out of the measured merge.
class NoObserver final : public vitrino::MergeObserver {
public:
    void OnPhase(const std::string&) override {}
    void OnProgressRange(int) override {}
    void OnProgress(int) override {}
    void OnFinished() override {}
};

// A base directory of its own with the package, made once per program run.
void PrepareBaseDirectory() {
    // The static's initializer runs on the first call only; later calls just test the stored
    // result, so every benchmark here shares one package and one directory.
    static const bool prepared = [] {
        const std::filesystem::path directory = vitrino::bench::MakeTemporaryBaseDirectory();
        std::filesystem::create_directories(directory / "paket");
        return vitrino::bench::WriteSyntheticPaket(vitrino::DefaultPaketPath(), vitrino::bench::PaketShape{});
    }();
    if (!prepared)
        std::abort();
}

// Runs one whole merge with a new worker and returns its total count, which the benchmarks check:
// the full package for an empty file, 0 for a repeated merge.
int Merge() {
    NoObserver observer;
    vitrino::NeueSerienWorker worker(vitrino::DefaultPaketPath(), observer);
    worker.Run();
    return worker.GetCounts().Total();
}

void EmptyDataFile() {
    g_objektDatei.Reset();
    // A file that doesn't exist is no error for remove, so this also works before the first merge.
    std::filesystem::remove(g_objektDatei.GetFilePath());
}

void BM_LoadPaket20000(benchmark::State& state) {
    PrepareBaseDirectory();
    for (auto _ : state) {
        // A new table for each iteration, so no load finds the entries of the previous one.
        PaketTabelle paket;
        benchmark::DoNotOptimize(vitrino::LoadPaket(vitrino::DefaultPaketPath(), paket));
    }
}
BENCHMARK(BM_LoadPaket20000)->Unit(benchmark::kMillisecond);

void BM_MergeIntoEmptyFile(benchmark::State& state) {
    PrepareBaseDirectory();
    for (auto _ : state) {
        state.PauseTiming();
        EmptyDataFile();
        state.ResumeTiming();
        // The default shape is also the one the package was written with, so its total is the
        // number of entries expected.
        if (Merge() != vitrino::bench::PaketShape{}.Total())
            state.SkipWithError("not everything was inserted");
    }
}
// Exactly five iterations, instead of a number the library picks from the measured time.
BENCHMARK(BM_MergeIntoEmptyFile)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MergeAgainRefreshOnly(benchmark::State& state) {
    PrepareBaseDirectory();
    // An earlier benchmark may have left a filled file; emptying it and merging once, outside the
    // loop, gives the same start whichever benchmarks ran before.
    EmptyDataFile();
    Merge();
    for (auto _ : state)
        if (Merge() != 0)
            state.SkipWithError("the second merge inserted something");
}
BENCHMARK(BM_MergeAgainRefreshOnly)->Unit(benchmark::kMillisecond);

} // namespace
