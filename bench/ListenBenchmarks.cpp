// The lists view's list and the statistics built from a 100,000-object file, the list written as an
// HTML page and a text file, and a trade partner's lists matched against the collection, against a
// plain read of the same file.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "interchange/ListenAusgabe.h"
#include "interchange/TauschAbgleich.h"
#include "model/CObjektDatei.h"
#include "model/ListenAuswahl.h"
#include "model/RebuildTables.h"
#include "model/Statistik.h"
#include "platform/BaseDirectory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace {

using namespace vitrino;

// Every category, every year, variants too: the longest list of each kind.
ListenOptionen WholeCollection(int art) {
    ListenOptionen optionen;
    optionen.art = art;
    optionen.kategorie = -1;
    optionen.vonJahr = 1900;
    optionen.bisJahr = 2100;
    optionen.varianten = true;
    return optionen;
}

void Prepare() {
    // The trade's partner collection lies in a folder of its own: every benchmark reads this file.
    const std::filesystem::path base =
        std::filesystem::path(bench::LargeObjectFile()).parent_path().parent_path();
    if (std::filesystem::current_path() != base) {
        std::filesystem::current_path(base);
        ResetBaseDirectory();
        g_objektDatei.Reset();
    }
    RebuildTables();
}

void BM_PlainRead(benchmark::State& state) {
    const std::string& path = bench::LargeObjectFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlainRead(path));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

// Argument: the list kind.
void BM_BuildList(benchmark::State& state) {
    Prepare();
    const ListenOptionen optionen = WholeCollection(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state)
        rows = BaueListe(optionen).zeilen.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildList)->DenseRange(ListeMeineSammlung, ListeAlleFiguren)->Unit(benchmark::kMillisecond);

// One category of the twenty, as the view shows them; argument: the list kind.
ListenOptionen FirstCategory(int art) {
    ListenOptionen optionen = WholeCollection(art);
    optionen.kategorie = StartKategorie(-1);
    return optionen;
}

void BM_BuildListOfOneCategory(benchmark::State& state) {
    Prepare();
    const ListenOptionen optionen = FirstCategory(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state)
        rows = BaueListe(optionen).zeilen.size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildListOfOneCategory)
    ->DenseRange(ListeMeineSammlung, ListeAlleFiguren)
    ->Unit(benchmark::kMillisecond);

void BM_WriteHtmlOfOneCategory(benchmark::State& state) {
    Prepare();
    const ListenOptionen optionen = FirstCategory(ListeAlleFiguren);
    const ListenTabelle liste = BaueListe(optionen);
    const std::string path = (std::filesystem::current_path() / "kategorie.html").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteHtml(path, ListenTitel(optionen), liste));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_WriteHtmlOfOneCategory)->Unit(benchmark::kMillisecond);

void BM_WriteHtml(benchmark::State& state) {
    Prepare();
    const ListenOptionen optionen = WholeCollection(ListeAlleFiguren);
    const ListenTabelle liste = BaueListe(optionen);
    const std::string path = (std::filesystem::current_path() / "listen.html").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteHtml(path, ListenTitel(optionen), liste));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_WriteHtml)->Unit(benchmark::kMillisecond);

// The page's bytes alone, without the file.
void BM_HtmlBytes(benchmark::State& state) {
    Prepare();
    const ListenOptionen optionen = WholeCollection(ListeAlleFiguren);
    const ListenTabelle liste = BaueListe(optionen);
    for (auto _ : state) {
        std::ostringstream page;
        WriteHtml(page, ListenTitel(optionen), liste);
        benchmark::DoNotOptimize(page.view().size());
    }
}
BENCHMARK(BM_HtmlBytes)->Unit(benchmark::kMillisecond);

void BM_WriteText(benchmark::State& state) {
    Prepare();
    const ListenTabelle liste = BaueListe(WholeCollection(ListeAlleFiguren));
    const std::string path = (std::filesystem::current_path() / "listen.txt").string();
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteText(path, liste));
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);

void BM_BuildStatistik(benchmark::State& state) {
    Prepare();
    for (auto _ : state)
        benchmark::DoNotOptimize(BaueStatistik());
}
BENCHMARK(BM_BuildStatistik)->Unit(benchmark::kMillisecond);

// The text files of the doubles and the missing list of another collector: the same catalogue with
// other counts, written once per run.
const std::vector<std::string>& PartnerFiles() {
    static const std::vector<std::string> files = [] {
        bench::MakeTemporaryBaseDirectory();
        bench::CollectionShape partner;
        partner.countOffset = 2;
        bench::WriteSyntheticObjectFile(g_objektDatei.GetFilePath(), partner);
        RebuildTables();
        std::vector<std::string> texts;
        for (const int art : {ListeDoppelte, ListeFehlende}) {
            std::ostringstream text;
            WriteText(text, BaueListe(WholeCollection(art)));
            texts.push_back(text.str());
        }
        return texts;
    }();
    return files;
}

void BM_ReadPartnerLists(benchmark::State& state) {
    const std::vector<std::string>& files = PartnerFiles();
    for (auto _ : state)
        for (const std::string& file : files)
            benchmark::DoNotOptimize(ParsePartnerListe(file, PartnerArt::Automatisch));
}
BENCHMARK(BM_ReadPartnerLists)->Unit(benchmark::kMillisecond);

// Both lists of the partner against the collection, with the pass over the data file.
void BM_TradeMatch(benchmark::State& state) {
    std::vector<PartnerListe> listen;
    for (const std::string& file : PartnerFiles())
        listen.push_back(*ParsePartnerListe(file, PartnerArt::Automatisch).liste);
    Prepare();
    TauschErgebnis ergebnis;
    for (auto _ : state)
        ergebnis = GleicheAb(listen, AlleFigurenZumTausch());
    state.counters["rows"] = static_cast<double>(listen[0].Figuren() + listen[1].Figuren());
    state.counters["get"] = static_cast<double>(ergebnis.bekommen.zeilen.size());
    state.counters["give"] = static_cast<double>(ergebnis.geben.zeilen.size());
}
BENCHMARK(BM_TradeMatch)->Unit(benchmark::kMillisecond);

// The matching alone, over the collection's figures selected once.
void BM_TradeMatchOnly(benchmark::State& state) {
    std::vector<PartnerListe> listen;
    for (const std::string& file : PartnerFiles())
        listen.push_back(*ParsePartnerListe(file, PartnerArt::Automatisch).liste);
    Prepare();
    const ListenAuswahl sammlung = AlleFigurenZumTausch();
    for (auto _ : state)
        benchmark::DoNotOptimize(GleicheAb(listen, sammlung));
}
BENCHMARK(BM_TradeMatchOnly)->Unit(benchmark::kMillisecond);

} // namespace
