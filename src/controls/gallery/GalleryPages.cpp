/*
 * Builds sample pages that show the custom controls with fixed contents. GalleryPages pairs each
 * page name with a builder function, and calling the builder creates the page and hands its
 * ownership to the caller. Controls inside a page are created with plain new because their layout
 * or window becomes their owner. Builders receive a folder, which only the picture page uses, to
 * write its sample file.
 */
#include "GalleryPages.h"

#include "controls/CCaptionBar.h"
#include "controls/CGroupHeader.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CImageControl.h"
#include "controls/CMainStatusBar.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CPieChart.h"
#include "controls/CTextField.h"
#include "controls/CTotalsBar.h"
#include "controls/CViewToolBar.h"
#include "platform/Progress.h"
#include "qt/QtText.h"
#include "res/StringFormat.h"
#include "text/TextCodec.h"

#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QVBoxLayout>

#include <string>

namespace vitrino {
namespace {

// The literals are UTF-8 while the controls take Windows-1252: "Stück" shrinks from six bytes to
// five. Plain ASCII is the same in both, which is why some literals below skip the conversion.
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

std::unique_ptr<QWidget> SeriesPanel(const QDir&) {
    auto page = std::make_unique<QWidget>();
    QVBoxLayout* layout = StackedPage(*page, {300, 180}, 3);
    auto* caption = new CCaptionBar;
    caption->SetBackgroundColour(kTitleBarColour);
    caption->SetWindowText(Text(" Serieninfo"));
    auto* panel = new CMarkupTextControl;
    // The collection part is formatted first, because it goes into the outer text as its last
    // argument.
    const std::string mine = FormatString(StringId::SerieMeineSammlung, 14, 9, 3, 2, Text("23.40 EUR"));
    panel->SetWindowText(FormatString(StringId::SerieInfo, 2003, 7, Text("31.50 EUR"), 12, 4, mine));
    layout->addWidget(caption);
    // The stretch factor gives the panel the height that the caption leaves.
    layout->addWidget(panel, 1);
    return page;
}

std::unique_ptr<QWidget> FigurePanel(const QDir&) {
    auto panel = std::make_unique<CMarkupTextControl>();
    panel->resize(260, 150);
    const std::string title = Text("Happy Hippo Taucher </strong>(Taucherbrille)");
    // The markup appended to the formatted text puts a rule, a bitmap tag, tab tags and a
    // highlighted line on the same page.
    panel->SetWindowText(FormatString(StringId::FigurInfo, title, Text("2.50 EUR"), 2,
                                      Text("Siehe http://www.example.org/hippos. Fehlt noch im Album.")) +
                         "<hr><bmp154><tab40>Bild und Beschreibung<br><tab40><yellowline>hervorgehoben");
    return panel;
}

// A heading and twelve long lines go into a panel only 90 pixels high, so the text is far taller
// than its widget.
std::unique_ptr<QWidget> ScrolledPanel(const QDir&) {
    auto panel = std::make_unique<CMarkupTextControl>();
    panel->resize(220, 90);
    std::string text = "<h1>Lange Texte</h1><br>";
    for (int i = 1; i <= 12; ++i)
        text += "Zeile " + std::to_string(i) + Text(" mit einem längeren Text, der umbricht<br>");
    // The tag stays open on purpose of the sample text, which ends without closing it.
    text += "<strong>offen";
    panel->SetWindowText(text);
    return panel;
}

// The list gets its totals bar and columns before any row, since the rows fill columns 1 to 4 by
// index. Column sizing comes last, when texts and totals are in place.
std::unique_ptr<QWidget> GroupList(const QDir&) {
    auto page = std::make_unique<QWidget>();
    QVBoxLayout* layout = StackedPage(*page, {780, 260}, 0);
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
    // Heading rows carry their text in column 0 alone, and a fully blank row separates the two
    // groups. The totals set below are written by hand from these rows, so a change here needs one
    // there.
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
        // The returned index addresses the new row for its remaining cells.
        const int index = list->InsertItem(Text(row.cells[0]));
        for (int column = 1; column < 5; ++column)
            list->SetItemText(index, column, Text(row.cells[column]));
    }
    list->SelectOnly(1); // a row with a marked cell
    // Five figures are listed; their prices 2.50 + 1.80 + 3.00 + 4.20 + 1.10 make 12.60. Three
    // rows state a quantity, the doubles are 1 + 2 = 3, and two rows are marked X.
    bar->SetText(0, FormatString(StringId::SummeFiguren, 5), false);
    bar->SetText(1, Text("12.60 EUR"), false);
    bar->SetText(2, FormatString(StringId::AnzahlFiguren, 3), false);
    bar->SetText(3, FormatString(StringId::AnzahlDoppelt, 3), false);
    bar->SetText(4, FormatString(StringId::AnzahlFehlen, 2), false);
    // Showing the page first lets its layout give the list a real size before the columns are
    // fitted.
    page->show();
    list->AutoSizeColumns(-1);
    return page;
}

// The slice count is set before the slices, which are then addressed as 0 to 2. Their values sum
// to 240, so they are amounts and not percentages.
std::unique_ptr<QWidget> Pie(const QDir&) {
    auto chart = std::make_unique<CPieChart>();
    chart->resize(360, 240);
    chart->SetSliceCount(3);
    chart->SetSlice(0, LoadString(StringId::StatistikVorhanden), 120);
    chart->SetSlice(1, LoadString(StringId::StatistikDoppelt), 35);
    chart->SetSlice(2, LoadString(StringId::StatistikFehlen), 85);
    return chart;
}

std::unique_ptr<QWidget> Captions(const QDir&) {
    auto page = std::make_unique<QWidget>();
    QVBoxLayout* layout = StackedPage(*page, {380, 230}, 6);
    // The samples run from one line to three, with and without a leading blank or line break.
    const char* texts[] = {" Kategorien", "Nach Figuren und Serien suchen",
                           "\nSuchbegriff:", " Happy Hippos\nSerie Nr.3 aus dem Jahr 2001",
                           " Alle Kategorien\n\nMeine Figuren zwischen 1981 und 2026"};
    for (const char* text : texts) {
        auto* caption = new CCaptionBar;
        // Only the text that starts with a line break gets a white background; the others use the
        // title bar colour.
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
    return page;
}

// Shared by both toolbar pages. Their table entries wrap it in lambdas that supply the two ids and
// ignore the folder, so that they fit the builder signature.
std::unique_ptr<QWidget> Toolbar(int toolbarId, int bitmapId) {
    auto window = std::make_unique<QMainWindow>();
    window->resize(1100, 80);
    auto* toolbar = new CViewToolBar(window.get());
    toolbar->CreateViewToolbar(window.get(), toolbarId, bitmapId);
    toolbar->AddDropDown(32839, nullptr);
    // The window takes ownership of this empty widget, which merely fills the area beside the
    // toolbar.
    window->setCentralWidget(new QWidget);
    return window;
}

// The progress runs until the window goes, taking its status bar's progress service with it.
std::unique_ptr<QWidget> StatusBar(const QDir&) {
    auto window = std::make_unique<QMainWindow>();
    window->resize(640, 60);
    auto* status = new CMainStatusBar(window.get());
    window->setStatusBar(status);
    window->setCentralWidget(new QWidget);
    window->show();
    // The status bar must exist by now, as it provides the progress service. 1900 of 3000 leaves
    // the progress standing at about 63 percent.
    StartProgress(3000);
    SetProgress(1900);
    return window;
}

// Draws an orange ellipse on blue, saves it as a JPEG and loads that file into the control, so the
// page goes through real file loading. The folder must already exist, because QImage::save creates
// none; a file of the same name is overwritten.
std::unique_ptr<QWidget> Picture(const QDir& folder) {
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(90, 150, 210));
    QPainter painter(&picture);
    painter.setBrush(QColor(245, 150, 40));
    painter.drawEllipse(QRect(130, 60, 140, 200));
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString path = folder.filePath(QStringLiteral("sample_picture.jpg"));
    picture.save(path, "JPEG");
    auto control = std::make_unique<CImageControl>();
    // The 400×300 picture is larger than the control and has other proportions, so it does not fit
    // as it is.
    control->resize(200, 200);
    control->LoadPicture(PathFromQString(path));
    return control;
}

} // namespace

const std::vector<GalleryPage>& GalleryPages() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The table holds functions only; no widget exists until a builder is called.
    static const std::vector<GalleryPage> pages = {
        {"series_panel", SeriesPanel},
        {"figure_panel", FigurePanel},
        {"markup_scrolled", ScrolledPanel},
        {"group_list", GroupList},
        {"pie_chart", Pie},
        {"captions", Captions},
        {"toolbar_lists", [](const QDir&) { return Toolbar(146, 148); }},
        {"toolbar_overview", [](const QDir&) { return Toolbar(128, 145); }},
        {"status_progress", StatusBar},
        {"image_control", Picture},
    };
    return pages;
}

} // namespace vitrino
