// Renders each display control in a typical state and writes it as a PNG into the folder given on
// the command line (default: "gallery" in the working directory).

#include "controls/CCaptionBar.h"
#include "controls/CGroupHeader.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CImageControl.h"
#include "controls/CMainStatusBar.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CPieChart.h"
#include "controls/CStatusPane.h"
#include "controls/CTextField.h"
#include "controls/CTotalsBar.h"
#include "controls/CViewToolBar.h"
#include "platform/Progress.h"
#include "qt/QtText.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace {

using namespace vitrino;

std::string Text(const char* utf8) {
    return Cp1252FromUtf8(utf8);
}

// A dialog-like page that stacks its controls.
QVBoxLayout* StackedPage(QWidget& page, QSize size, int spacing) {
    page.resize(size);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(spacing);
    return layout;
}

class Gallery {
public:
    explicit Gallery(QDir folder) : m_folder(std::move(folder)) {}

    bool Save(QWidget& widget, const QString& name) {
        widget.show();
        // Panels lay out on paint and may then gain a scroll bar, which lays them out again.
        for (int round = 0; round < 3; ++round) {
            widget.repaint();
            QApplication::processEvents();
        }
        const QString path = m_folder.filePath(name + QStringLiteral(".png"));
        const bool saved = widget.grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        m_ok = m_ok && saved;
        return saved;
    }
    bool Ok() const { return m_ok; }

private:
    QDir m_folder;
    bool m_ok = true;
};

void SeriesPanel(Gallery& gallery) {
    QWidget page;
    QVBoxLayout* layout = StackedPage(page, {300, 180}, 3);
    auto* caption = new CCaptionBar;
    caption->SetBackgroundColour(kTitleBarColour);
    caption->SetWindowText(Text(" Serieninfo"));
    auto* panel = new CMarkupTextControl;
    const std::string mine = FormatString(StringId::SerieMeineSammlung, 14, 9, 3, 2, Text("23.40 EUR"));
    panel->SetWindowText(FormatString(StringId::SerieInfo, 2003, 7, Text("31.50 EUR"), 12, 4, mine));
    layout->addWidget(caption);
    layout->addWidget(panel, 1);
    gallery.Save(page, QStringLiteral("series_panel"));
}

void FigurePanel(Gallery& gallery) {
    CMarkupTextControl panel;
    panel.resize(260, 150);
    const std::string title = Text("Happy Hippo Taucher </strong>(Taucherbrille)");
    panel.SetWindowText(FormatString(StringId::FigurInfo, title, Text("2.50 EUR"), 2,
                                     Text("Siehe http://www.example.org/hippos. Fehlt noch im Album.")) +
                        "<hr><bmp154><tab40>Bild und Beschreibung<br><tab40><yellowline>hervorgehoben");
    gallery.Save(panel, QStringLiteral("figure_panel"));
}

void ScrolledPanel(Gallery& gallery) {
    CMarkupTextControl panel;
    panel.resize(220, 90);
    std::string text = "<h1>Lange Texte</h1><br>";
    for (int i = 1; i <= 12; ++i)
        text += "Zeile " + std::to_string(i) + Text(" mit einem längeren Text, der umbricht<br>");
    text += "<strong>offen";
    panel.SetWindowText(text);
    gallery.Save(panel, QStringLiteral("markup_scrolled"));
}

void GroupList(Gallery& gallery) {
    QWidget page;
    QVBoxLayout* layout = StackedPage(page, {780, 260}, 0);
    auto* list = new CGroupListCtrl;
    auto* bar = new CTotalsBar;
    layout->addWidget(list, 1);
    layout->addWidget(bar);
    list->AttachList(1001);
    list->SetTotalsBar(bar);
    list->SetColumnCount(5);
    list->SetColumnTitles(StringId::ListenSpalteFigurName);
    for (int column = 1; column <= 3; ++column)
        list->SetColumnFormat(column, ColumnAlign::Right);
    list->SetColumnFormat(4, ColumnAlign::Centre);
    struct Row {
        const char* cells[5];
    };
    const Row rows[] = {
        {{"<group>2001 Nr.3 Die Happy Hippos", "", "", "", ""}},
        {{"Hippo Taucher", "2.50 EUR", "2 Stück", "<green>1x doppelt", ""}},
        {{"Hippo Tennis", "1.80 EUR", "1 Stück", "", ""}},
        {{"Hippo Koch", "3.00 EUR", "", "", "<red>X"}},
        {{"", "", "", "", ""}},
        {{"<group>2003 Nr.1 Die Dschungel-Bande", "", "", "", ""}},
        {{"Affe mit Banane & Hut", "4.20 EUR", "3 Stück", "<green>2x doppelt", ""}},
        {{"Papagei", "1.10 EUR", "", "", "<red>X"}},
    };
    for (const Row& row : rows) {
        const int index = list->InsertItem(Text(row.cells[0]));
        for (int column = 1; column < 5; ++column)
            list->SetItemText(index, column, Text(row.cells[column]));
    }
    list->SelectOnly(2);
    bar->SetText(0, FormatString(StringId::SummeFiguren, 5), false);
    bar->SetText(1, Text("12.60 EUR"), false);
    bar->SetText(2, FormatString(StringId::AnzahlFiguren, 3), false);
    bar->SetText(3, FormatString(StringId::AnzahlDoppelt, 3), false);
    bar->SetText(4, FormatString(StringId::AnzahlFehlen, 2), false);
    page.show();
    list->AutoSizeColumns(-1);
    gallery.Save(page, QStringLiteral("group_list"));
}

void Pie(Gallery& gallery) {
    CPieChart chart;
    chart.resize(360, 240);
    chart.SetSliceCount(3);
    chart.SetSlice(0, LoadString(StringId::StatistikVorhanden), 120);
    chart.SetSlice(1, LoadString(StringId::StatistikDoppelt), 35);
    chart.SetSlice(2, LoadString(StringId::StatistikFehlen), 85);
    gallery.Save(chart, QStringLiteral("pie_chart"));
}

void Captions(Gallery& gallery) {
    QWidget page;
    QVBoxLayout* layout = StackedPage(page, {380, 230}, 6);
    const char* texts[] = {" Kategorien", "Nach Figuren und Serien suchen",
                           "\nSuchbegriff:", " Happy Hippos\nSerie Nr.3 aus dem Jahr 2001",
                           " Alle Kategorien\n\nMeine Figuren zwischen 1981 und 2026"};
    for (const char* text : texts) {
        auto* caption = new CCaptionBar;
        caption->SetBackgroundColour(text[0] == '\n' ? QColor(255, 255, 255) : kTitleBarColour);
        caption->SetWindowText(Text(text));
        layout->addWidget(caption);
    }
    auto* header = new CGroupHeader;
    header->SetWindowText(Text("Datensicherung"));
    layout->addWidget(header);
    auto* field = new CTextField;
    field->SetWindowText(Text("hippo_taucher.jpg"));
    layout->addWidget(field);
    gallery.Save(page, QStringLiteral("captions"));
}

void Toolbar(Gallery& gallery, int toolbarId, int bitmapId, const QString& name) {
    QMainWindow window;
    window.resize(1100, 80);
    auto* toolbar = new CViewToolBar(&window);
    toolbar->CreateViewToolbar(&window, toolbarId, bitmapId);
    toolbar->AddDropDown(32839, nullptr);
    window.setCentralWidget(new QWidget);
    gallery.Save(window, name);
}

void StatusBar(Gallery& gallery) {
    QMainWindow window;
    window.resize(640, 60);
    auto* status = new CMainStatusBar(&window);
    window.setStatusBar(status);
    window.setCentralWidget(new QWidget);
    window.show();
    StartProgress(3000);
    SetProgress(1900);
    gallery.Save(window, QStringLiteral("status_progress"));
    EndProgress();
}

void Picture(Gallery& gallery, const QDir& folder) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(90, 150, 210));
    QPainter painter(&picture);
    painter.setBrush(QColor(245, 150, 40));
    painter.drawEllipse(QRect(130, 60, 140, 200));
    painter.end();
    const QString path = folder.filePath(QStringLiteral("sample_picture.jpg"));
    picture.save(path, "JPEG");
    CImageControl control;
    control.resize(200, 200);
    control.LoadPicture(PathFromQString(path));
    gallery.Save(control, QStringLiteral("image_control"));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString folderName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir folder;
    if (!folder.mkpath(folderName) || !folder.cd(folderName)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folderName));
        return 1;
    }
    Gallery gallery(folder);
    SeriesPanel(gallery);
    FigurePanel(gallery);
    ScrolledPanel(gallery);
    GroupList(gallery);
    Pie(gallery);
    Captions(gallery);
    Toolbar(gallery, 146, 148, QStringLiteral("toolbar_lists"));
    Toolbar(gallery, 128, 145, QStringLiteral("toolbar_overview"));
    StatusBar(gallery);
    Picture(gallery, folder);
    return gallery.Ok() ? 0 : 1;
}
