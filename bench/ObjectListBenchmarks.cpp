// Object lists filled from a 100,000-object file: the 300 series of one category, each with its own
// picture; all categories as a table and as icons; searches over every object. Beside them one
// thumbnail decoded at its reduced size against decoding the whole picture and reducing it after.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "model/CObjektDatei.h"
#include "model/RebuildTables.h"
#include "platform/BaseDirectory.h"
#include "platform/Messages.h"
#include "views/CObjektListe.h"
#include "views/ThumbnailCache.h"
#include "views/Thumbnails.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

using vitrino::CObjektListe;

// 300 series in each of the 20 categories.
constexpr vitrino::bench::CollectionShape kShape{
    .categories = 20, .series = 6'000, .items = 94'000, .seriesPictures = true};
constexpr std::int32_t kFirstCategory = 1; // slot 0 holds "Nummer" 1
constexpr QSize kPictureSize{640, 480};    // a collector's photo of a figure

// A photo-like JPEG: a colour gradient with some shapes, so the decoder has real work.
QByteArray PictureBytes() {
    QImage picture(kPictureSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, kPictureSize.width(), kPictureSize.height());
    gradient.setColorAt(0, QColor(30, 90, 200));
    gradient.setColorAt(1, QColor(240, 200, 40));
    painter.fillRect(picture.rect(), gradient);
    painter.setBrush(QColor(200, 30, 30));
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint(40 + i * 50, 120 + (i % 4) * 80), 35, 50);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return bytes;
}

void WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

// The base directory with the object file and its tables, the pictures of the first category's series
// and the one picture every figure shows.
void MakeCollection() {
    static const bool made = [] {
        const std::filesystem::path bilder = vitrino::bench::MakeTemporaryBaseDirectory() / "bilder";
        vitrino::bench::WriteSyntheticObjectFile(g_objektDatei.GetFilePath(), kShape);
        std::filesystem::create_directories(bilder);
        const QByteArray picture = PictureBytes();
        WriteFile(bilder / "figur.jpg", picture);
        for (int series = 0; series < kShape.series; series += kShape.categories)
            WriteFile(bilder / ("serie" + std::to_string(series + 1) + ".jpg"), picture);
        RebuildTables();
        return true;
    }();
    benchmark::DoNotOptimize(made);
}

// A shown object list, as wide as the category overview's.
class ListPage {
public:
    ListPage() {
        MakeCollection();
        auto* layout = new QVBoxLayout(&m_page);
        layout->addWidget(m_list);
        m_page.resize(470, 250);
        m_page.show();
        QApplication::processEvents();
    }
    CObjektListe& List() { return *m_list; }

private:
    QWidget m_page;
    CObjektListe* m_list = new CObjektListe;
};

// Each fill as the first of its pictures: no thumbnail kept from the one before.
template <typename Fill> void MeasureFill(benchmark::State& state, Fill fill) {
    ListPage page;
    for (auto _ : state) {
        if (!fill(page.List()))
            state.SkipWithError("the list was not filled");
        state.PauseTiming();
        vitrino::ProgramThumbnailCache().Clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = page.List().GetItemCount();
    state.counters["thumbnails"] = static_cast<double>(page.List().Images().size());
}

void BM_FillSeriesOfCategory(benchmark::State& state) {
    MeasureFill(state, [](CObjektListe& list) {
        return list.FillByKind(vitrino::ArtSerienDerKategorie, kFirstCategory);
    });
}
BENCHMARK(BM_FillSeriesOfCategory)->Unit(benchmark::kMillisecond);

void BM_FillCategories(benchmark::State& state) {
    MeasureFill(state, [](CObjektListe& list) { return list.FillByKind(vitrino::ArtKategorien); });
}
BENCHMARK(BM_FillCategories)->Unit(benchmark::kMillisecond);

void BM_FillCategoryIcons(benchmark::State& state) {
    MeasureFill(state, [](CObjektListe& list) { return list.FillByKind(vitrino::ArtKategorieIcons); });
}
BENCHMARK(BM_FillCategoryIcons)->Unit(benchmark::kMillisecond);

// Eleven hits, a hundred by their value, and eleven thousand sharing one picture.
constexpr std::array kSearchTexts{"Serie 123", "1.50", "Figur 1"};

void BM_FillBySearch(benchmark::State& state) {
    const std::string text = kSearchTexts[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text);
    MeasureFill(state, [&text](CObjektListe& list) { return list.FillBySearch(text); });
}
BENCHMARK(BM_FillBySearch)->DenseRange(0, kSearchTexts.size() - 1)->Unit(benchmark::kMillisecond);

// The yardstick of the fills: one pass over the same file.
void BM_PlainRead(benchmark::State& state) {
    MakeCollection();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::bench::PlainRead(g_objektDatei.GetFilePath()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

std::string SeriesPicture() {
    return vitrino::GetBaseDirectory() + "bilder/serie1.jpg";
}

void BM_ThumbnailDecodedReduced(benchmark::State& state) {
    MakeCollection();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::MakeThumbnail(SeriesPicture(), 16, 1.0));
}
BENCHMARK(BM_ThumbnailDecodedReduced)->Unit(benchmark::kMicrosecond);

void BM_ThumbnailDecodedWhole(benchmark::State& state) {
    MakeCollection();
    for (auto _ : state) {
        const QImage whole(QString::fromStdString(SeriesPicture()));
        benchmark::DoNotOptimize(whole.scaled(16, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}
BENCHMARK(BM_ThumbnailDecodedWhole)->Unit(benchmark::kMicrosecond);

} // namespace
