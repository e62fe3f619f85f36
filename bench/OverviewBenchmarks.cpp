// The program over a 100,000-object file: from the start of InitInstance to the first painted
// category overview, and switching the category shown (with its 300 series and their thumbnails)
// including the repaint; and the series list's completeness cells of one category on their own. The
// catalogue counts as merged, so no merge dialog opens.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "app/CVitrinoApp.h"
#include "model/CObjektDatei.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "startup/CEinstellungsDatei.h"
#include "startup/DataVersion.h"
#include "views/CHauptmenueView.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/DialogBuilder.h"
#include "views/ObjektSpalten.h"
#include "views/ThumbnailCache.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

constexpr vitrino::bench::CollectionShape kShape{
    .categories = 20, .series = 6'000, .items = 94'000, .seriesPictures = true};
constexpr int kCommandShowCategory = 32827;

void MakeCollection() {
    static const bool made = [] {
        const std::filesystem::path base = vitrino::bench::MakeTemporaryBaseDirectory();
        // The registry file too lives in the temporary folder: the benchmark never reads the user's.
        setenv("XDG_CONFIG_HOME", base.c_str(), 1);
        vitrino::bench::WriteSyntheticObjectFile(g_objektDatei.GetFilePath(), kShape);
        CEinstellungsDatei().Set(vitrino::settings::DataVersion, GetDataVersion());
        std::filesystem::create_directories(base / "bilder");
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(30, 90, 200));
        QPainter(&picture).fillRect(100, 100, 300, 200, QColor(240, 200, 40));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 85);
        for (int series = 0; series < kShape.series; ++series)
            std::ofstream(base / "bilder" / ("serie" + std::to_string(series + 1) + ".jpg"), std::ios::binary)
                .write(bytes.constData(), bytes.size());
        // As old as a collector's pictures: the thumbnails of younger ones are not kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

char g_programName[] = "vitrino3";
char* g_arguments[] = {g_programName, nullptr};
int g_argumentCount = 1;

void BM_StartToPaintedOverview(benchmark::State& state) {
    MakeCollection();
    for (auto _ : state) {
        vitrino::CVitrinoApp application(g_argumentCount, g_arguments);
        application.InitInstance();
        benchmark::DoNotOptimize(application.MainFrame()->grab());
        state.PauseTiming();
        application.MainFrame()->close();
        vitrino::ProgramThumbnailCache().Clear(); // a program's start keeps none
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToPaintedOverview)->Unit(benchmark::kMillisecond);

// The overview of the started program; the category shown, the next of 20 each time.
class Overview {
public:
    Overview() { m_application.InitInstance(); }
    void ShowNextCategory() {
        vitrino::CMainFrame& frame = *m_application.MainFrame();
        vitrino::DlgItem<vitrino::CObjektListe>(frame.ActiveView(), 1004)->SelectOnly(m_category);
        frame.RouteCommand(kCommandShowCategory);
        benchmark::DoNotOptimize(frame.grab());
        m_category = (m_category + 1) % kShape.categories;
    }

private:
    struct Collection {
        Collection() { MakeCollection(); }
    } m_collection; // before the program, which reads its settings
    vitrino::CVitrinoApp m_application{g_argumentCount, g_arguments};
    int m_category = 0;
};

// Each category shown for the first time: none of its thumbnails made before.
void BM_SwitchCategoryShown(benchmark::State& state) {
    Overview overview;
    for (auto _ : state) {
        overview.ShowNextCategory();
        state.PauseTiming();
        vitrino::ProgramThumbnailCache().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SwitchCategoryShown)->Unit(benchmark::kMillisecond);

// Back to a category shown before, its pictures unchanged: each of the 20 was shown once already.
void BM_SwitchCategoryShownAgain(benchmark::State& state) {
    Overview overview;
    for (int category = 0; category < kShape.categories; ++category)
        overview.ShowNextCategory();
    for (auto _ : state)
        overview.ShowNextCategory();
}
BENCHMARK(BM_SwitchCategoryShownAgain)->Unit(benchmark::kMillisecond);

// The completeness column alone: its cells for the series of one category, as a fill of the series
// list makes them (a tally lookup and the text each).
void BM_CompletenessColumnOfACategory(benchmark::State& state) {
    MakeCollection();
    RebuildTables();
    std::vector<VitrinoObject> series;
    std::int32_t category = -1;
    VitrinoObject object;
    while (object.LoadNext(false)) {
        if (object.Typ == TypKategorie && category < 0)
            category = object.Nummer;
        else if (object.Typ == TypSerie && object.Parent == category)
            series.push_back(object);
    }
    for (auto _ : state)
        for (const VitrinoObject& one : series)
            benchmark::DoNotOptimize(vitrino::CellText(vitrino::ObjektSpalte::Vollstaendig, one));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(series.size()));
}
BENCHMARK(BM_CompletenessColumnOfACategory)->Unit(benchmark::kMicrosecond);

} // namespace
