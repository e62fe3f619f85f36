// The record store against a plain read of the same file: a full pass, a lookup by number and
// growing a file by appends; and the first-holder index alone, filled and then freed in part.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "model/CObjektDatei.h"
#include "model/VitrinoObject.h"
#include "platform/BaseDirectory.h"
#include "store/FirstHolderIndex.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using vitrino::bench::CollectionShape;

using vitrino::bench::LargeObjectFile;

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = LargeObjectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::bench::PlainRead(path));
    // Both passes report their rate over the same file, so this figure can be set beside that of
    // BM_ReadNextPass.
    state.SetBytesProcessed(state.iterations() * std::filesystem::file_size(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ReadNextPass(benchmark::State& state) {
    const std::string& path = LargeObjectFile();
    VitrinoObject object;
    for (auto _ : state) {
        int count = 0;
        // Nothing here rewinds the object between passes, so every pass after the first depends on
        // what LoadNext does once it has returned false.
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
    // The fixed seed draws the same numbers on each run. They span 1 to 20 + 5,000 + 95,000 =
    // 100,000, the numbers that a file of the default shape holds.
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
        // The store is reset before its file is removed, and both steps stay out of the timing, so
        // only the growth from no file at all is measured.
        g_objektDatei.Reset();
        std::filesystem::remove(path);
        state.ResumeTiming();
        VitrinoObject object;
        for (int i = 0; i < 20'000; ++i) {
            // One object serves all 20,000 records; clearing it drops what the last Add left
            // there.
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

constexpr int kIndexedSlots = 100'000;

// Slot n holds number n + 1, so no two slots share a number.
vitrino::FirstHolderIndex FilledIndex() {
    vitrino::FirstHolderIndex index;
    for (int slot = 0; slot < kIndexedSlots; ++slot)
        index.Set(slot, slot + 1);
    return index;
}

void BM_FirstHolderIndexFill100000(benchmark::State& state) {
    for (auto _ : state) {
        vitrino::FirstHolderIndex index;
        for (int slot = 0; slot < kIndexedSlots; ++slot) {
            index.Set(slot, slot + 1);
            // The lookup after each Set puts finding the holder into the measured time too: slot 0
            // is asked for as number 1, slot 99,999 as number 100,000.
            benchmark::DoNotOptimize(index.FirstHolder(slot + 1));
        }
    }
}
BENCHMARK(BM_FirstHolderIndexFill100000)->Unit(benchmark::kMillisecond);

// Frees of slots anywhere, each the only holder of its number.
void BM_FirstHolderIndexFree2000(benchmark::State& state) {
    std::mt19937 random(7);
    // The slots are drawn once, before the loop, so each iteration frees the same ones. Draws may
    // repeat, and a repeated slot is already empty when it is set to nullopt again.
    std::vector<int> freed(2'000);
    for (int& slot : freed)
        slot = static_cast<int>(random() % kIndexedSlots);
    for (auto _ : state) {
        state.PauseTiming();
        vitrino::FirstHolderIndex index = FilledIndex();
        state.ResumeTiming();
        for (const int slot : freed)
            index.Set(slot, std::nullopt);
    }
}
BENCHMARK(BM_FirstHolderIndexFree2000)->Unit(benchmark::kMillisecond);

} // namespace
