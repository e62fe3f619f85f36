// The series view over a 100,000-object file: opening a series of 40 figures, each with its own
// picture, including the first paint; selecting a figure, its photo shown; one "Figur +1" with its
// tally update and the repaint of what changed (against the store's part alone); taking that step back
// and doing it again, with the view shown anew; the search dialog's search over every object.
#include "LargeObjectFile.h"
#include "SyntheticCollection.h"

#include "model/CObjektDatei.h"
#include "model/RebuildTables.h"
#include "model/VitrinoObject.h"
#include "res/CommandIds.h"
#include "views/CMainFrame.h"
#include "views/CObjektListe.h"
#include "views/CSerieView.h"
#include "views/CSuchenDlg.h"
#include "views/DialogBuilder.h"
#include "views/ThumbnailCache.h"
#include "views/ViewFactory.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr vitrino::bench::CollectionShape kShape{.categories = 20, .series = 6'000, .items = 93'960};
constexpr int kFiguresOfTheSeries = 40;

// A photo-sized JPEG per figure, so that every thumbnail is really decoded.
QByteArray PictureBytes(int figure) {
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(30, 90, 200));
    QPainter painter(&picture);
    painter.setBrush(QColor(240, 200 - figure, 40 + figure));
    painter.drawEllipse(QPoint(320, 240), 150 + figure, 200);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 85);
    return bytes;
}

// The synthetic file plus one series (appended) holding 40 series figures with their own pictures.
std::int32_t MakeCollection() {
    static const std::int32_t series = [] {
        const std::filesystem::path base = vitrino::bench::MakeTemporaryBaseDirectory();
        setenv("XDG_CONFIG_HOME", base.c_str(), 1); // never the user's registry file
        vitrino::bench::WriteSyntheticObjectFile(g_objektDatei.GetFilePath(), kShape);
        std::filesystem::create_directories(base / "bilder");
        VitrinoObject added;
        added.Typ = TypSerie;
        added.Parent = 1;
        added.SetName("Vierzig Figuren");
        added.Jahr = 2020;
        added.Add();
        const std::int32_t nummer = added.Nummer;
        for (int i = 0; i < kFiguresOfTheSeries; ++i) {
            const std::string picture = "vierzig" + std::to_string(i) + ".jpg";
            const QByteArray bytes = PictureBytes(i);
            std::ofstream(base / "bilder" / picture, std::ios::binary).write(bytes.constData(), bytes.size());
            VitrinoObject figure;
            figure.Typ = TypFigur;
            figure.SerienFigur = 1;
            figure.Parent = nummer;
            figure.SetName("Figur " + std::to_string(i));
            figure.SetPicture(picture);
            figure.Add();
        }
        RebuildTables();
        return nummer;
    }();
    return series;
}

class Frame {
public:
    Frame() : m_frame(vitrino::CreateView) {
        m_frame.resize(1024, 768);
        m_frame.show();
        QApplication::processEvents();
    }
    vitrino::CMainFrame& operator*() { return m_frame; }
    vitrino::CMainFrame* operator->() { return &m_frame; }

private:
    vitrino::CMainFrame m_frame;
};

void BM_OpenSeriesOfFortyFigures(benchmark::State& state) {
    const std::int32_t series = MakeCollection();
    Frame frame;
    for (auto _ : state) {
        frame->SetView(vitrino::ViewNumber::Serie, series);
        benchmark::DoNotOptimize(frame->grab());
        state.PauseTiming();
        frame->SetView(vitrino::ViewNumber::Hauptmenue, -1);
        vitrino::ProgramThumbnailCache().Clear(); // opened as for the first time
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSeriesOfFortyFigures)->Unit(benchmark::kMillisecond);

void BM_FigurePlusOne(benchmark::State& state) {
    const std::int32_t series = MakeCollection();
    Frame frame;
    frame->SetView(vitrino::ViewNumber::Serie, series);
    auto* figures = vitrino::DlgItem<vitrino::CObjektListe>(frame->ActiveView(), 1001);
    figures->SelectOnly(figures->GetItemCount() / 2);
    QApplication::processEvents();
    for (auto _ : state) {
        frame->RouteCommand(vitrino::command::FigurePlusOne);
        QApplication::processEvents(); // paints what changed: the icon's label and both panels
    }
}
BENCHMARK(BM_FigurePlusOne)->Unit(benchmark::kMillisecond);

// Selecting one figure after the other: its panel and its photo in the picture control, decoded for
// the control and painted.
void BM_SelectFigureWithItsPicture(benchmark::State& state) {
    const std::int32_t series = MakeCollection();
    Frame frame;
    frame->SetView(vitrino::ViewNumber::Serie, series);
    auto* figures = vitrino::DlgItem<vitrino::CObjektListe>(frame->ActiveView(), 1001);
    QApplication::processEvents();
    int row = 0;
    for (auto _ : state) {
        figures->SelectOnly(row);
        QApplication::processEvents();
        row = (row + 1) % figures->GetItemCount();
    }
}
BENCHMARK(BM_SelectFigureWithItsPicture)->Unit(benchmark::kMillisecond);

// "Rückgängig" (Arg 0) or "Wiederholen" (Arg 1) of one "Figur +1": the slot put back under the locks,
// the tables brought along and the series view filled anew, with its paint.
void BM_UndoRedoFigurePlusOne(benchmark::State& state) {
    const std::int32_t series = MakeCollection();
    const bool redo = state.range(0) == 1;
    Frame frame;
    frame->SetView(vitrino::ViewNumber::Serie, series);
    auto* figures = vitrino::DlgItem<vitrino::CObjektListe>(frame->ActiveView(), 1001);
    figures->SelectOnly(figures->GetItemCount() / 2);
    frame->RouteCommand(vitrino::command::FigurePlusOne);
    QApplication::processEvents();
    const auto step = [&](int command) {
        frame->RouteCommand(command);
        QApplication::processEvents();
    };
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            step(vitrino::command::Undo);
            state.ResumeTiming();
            step(vitrino::command::Redo);
        } else {
            step(vitrino::command::Undo);
            state.PauseTiming();
            step(vitrino::command::Redo);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_UndoRedoFigurePlusOne)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The store's part of "+1": read the figure, write it back with its new count.
void BM_CountOneFigureInTheStore(benchmark::State& state) {
    const std::int32_t series = MakeCollection();
    for (auto _ : state) {
        VitrinoObject figure;
        figure.LoadByNummer(series + 1);
        ++figure.Anzahl;
        figure.Save();
    }
}
BENCHMARK(BM_CountOneFigureInTheStore)->Unit(benchmark::kMillisecond);

// Searching every object from the dialog, with the rows shown: a hundred hits by the value text.
void BM_SearchDialog(benchmark::State& state) {
    MakeCollection();
    vitrino::CSuchenDlg dialog;
    dialog.show();
    vitrino::DlgItem<QLineEdit>(&dialog, 1045)
        ->setText(QString::fromLatin1(state.range(0) ? "1.50" : "Serie 123"));
    auto* search = vitrino::DlgItem<QPushButton>(&dialog, 1047);
    for (auto _ : state) {
        search->click();
        benchmark::DoNotOptimize(dialog.grab());
    }
    state.counters["rows"] = vitrino::DlgItem<vitrino::CObjektListe>(&dialog, 1001)->GetItemCount();
}
BENCHMARK(BM_SearchDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The yardstick: one pass over the same file.
void BM_PlainRead(benchmark::State& state) {
    MakeCollection();
    for (auto _ : state)
        benchmark::DoNotOptimize(vitrino::bench::PlainRead(g_objektDatei.GetFilePath()));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

} // namespace
