// The record store against a plain read of the same file: a full pass, a lookup by number and
// growing a file by appends.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

using vitrino::bench::CollectionShape;

using vitrino::bench::LargeObjectFile;

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = LargeObjectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::bench::PlainRead(path));
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ReadNextPass(benchmark::State& state) {
    const std::string& path = LargeObjectFile();
    VitrinoObject object;
    for (auto _ : state) {
        int count = 0;
        while (object.LoadNext(false))
            ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_ReadNextPass)->Unit(benchmark::kMillisecond);

void BM_FindByNummer(benchmark::State& state) {
    LargeObjectFile();
    VitrinoObject object;
    while (object.LoadNext(false)) {
    } // fills the slot index
    std::mt19937 random(42);
    std::uniform_int_distribution<int> nummer(1, CollectionShape{}.Total());
    for (auto _ : state)
        benchmark::DoNotOptimize(object.LoadByNummer(nummer(random)));
}
BENCHMARK(BM_FindByNummer)->Unit(benchmark::kMicrosecond);

void BM_Append20000(benchmark::State& state) {
    LargeObjectFile();
    const std::string path = vitrino::GetBaseDirectory() + "daten/vitrino.dat";
    for (auto _ : state) {
        state.PauseTiming();
        g_objektDatei.Reset();
        std::filesystem::remove(path);
        state.ResumeTiming();
        VitrinoObject object;
        for (int i = 0; i < 20'000; ++i) {
            object.Clear();
            object.Typ = TypFigur;
            object.SetName("Figur");
            object.Add();
        }
    }
    g_objektDatei.Reset();
    vitrino::bench::WriteSyntheticObjectFile(path, CollectionShape{}); // for whatever runs next
}
BENCHMARK(BM_Append20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
