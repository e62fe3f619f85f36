// Rebuilding the tally and name tables from a 100,000-object file against a plain read of it.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "model/NamenTabelle.h"
#include "model/RebuildTables.h"
#include "model/SummenTabelle.h"

#include <benchmark/benchmark.h>

namespace {

using vitrino::bench::LargeObjectFile;

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = LargeObjectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::bench::PlainRead(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_RebuildTalliesAndNames(benchmark::State& state) {
    LargeObjectFile();
    for (auto _ : state) {
        RebuildTallies();
        RebuildNames();
        benchmark::DoNotOptimize(g_summenTabelle.GetCount() + g_namenTabelle.GetCount());
    }
}
BENCHMARK(BM_RebuildTalliesAndNames)->Unit(benchmark::kMillisecond);

// The same two tables from one pass, as start-up and the merge rebuild them.
void BM_RebuildTables(benchmark::State& state) {
    LargeObjectFile();
    for (auto _ : state) {
        RebuildTables();
        benchmark::DoNotOptimize(g_summenTabelle.GetCount() + g_namenTabelle.GetCount());
    }
}
BENCHMARK(BM_RebuildTables)->Unit(benchmark::kMillisecond);

void BM_RebuildTallies(benchmark::State& state) {
    LargeObjectFile();
    for (auto _ : state)
        RebuildTallies();
}
BENCHMARK(BM_RebuildTallies)->Unit(benchmark::kMillisecond);

void BM_RebuildNames(benchmark::State& state) {
    LargeObjectFile();
    for (auto _ : state)
        RebuildNames();
}
BENCHMARK(BM_RebuildNames)->Unit(benchmark::kMillisecond);

// One lookup per row, as the views do: the whole table looked up once by number.
void BM_GetNameOfEveryObject(benchmark::State& state) {
    LargeObjectFile();
    RebuildNames();
    const int total = vitrino::bench::CollectionShape{}.Total();
    for (auto _ : state)
        for (int nummer = 1; nummer <= total; ++nummer)
            benchmark::DoNotOptimize(GetNameOf(nummer));
}
BENCHMARK(BM_GetNameOfEveryObject)->Unit(benchmark::kMillisecond);

} // namespace
