#include "support/GuiTestHelpers.h"
#include "support/ScreenChecks.h"
#include "support/ViewFixture.h"
#include "views/CInfoDlg.h"
#include "views/CListenAuswahlDlg.h"
#include "views/CObjektListe.h"
#include "views/CSicherungsDlg.h"
#include "views/CSuchenDlg.h"
#include "views/CTauschDlg.h"
#include "views/CTauschErgebnisDlg.h"
#include "views/sheets/CEditSheet.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>
#include <ostream>

namespace vitrino::test {
namespace {

// A window of the program as the collector sees it, made by the fixture.
struct ShownWindow {
    const char* name;
    QWidget& (*open)(class OnScreenTest&);
};

void PrintTo(const ShownWindow& window, std::ostream* out) {
    *out << window.name;
}

// "Tiere" with the series "Waldtiere" (2004, number 3) of a missing, an owned and a doubled figure and a
// variant, every object with a picture larger than any place it is shown in (so is the overview's
// picture of all categories); "Fahrzeuge" without series. The windows are shown with the objects selected, so
// their panels and pictures are filled.
class OnScreenTest : public ViewTest, public ::testing::WithParamInterface<ShownWindow> {
public:
    OnScreenTest() {
        std::filesystem::create_directories(m_directory.Path() / "bilder");
        EXPECT_TRUE(WritePicture(m_directory.File("bilder/kt_all.jpg"), {1200, 900})); // all categories
        m_tiere = AddPictured(TypKategorie, "Tiere", 0, "tiere.png");
        AddPictured(TypKategorie, "Fahrzeuge", 0, "fahrzeuge.png");
        VitrinoObject series = AddPictured(TypSerie, "Waldtiere", m_tiere.Nummer, "wald.png");
        series.Jahr = 2004;
        series.Anzahl = 3;
        series.Wert = 1200;
        EXPECT_TRUE(series.Save());
        m_waldtiere = series;
        m_fuchs = AddCounted("Fuchs", 0, TypFigur, "fuchs.png");
        AddCounted("Dachs", 1, TypFigur, "dachs.png");
        AddCounted("Eule", 3, TypFigur, "eule.png");
        AddCounted("Eule", 1, TypVariante, "eule2.png");
    }

    QWidget& Frame(ViewNumber view, std::int32_t objectNummer = -1) {
        OpenView(view, objectNummer);
        return m_frame;
    }
    // The view's list 1001 with the object or the row selected, as after a click on it.
    QWidget& FrameWithSelection(ViewNumber view, std::int32_t objectNummer, std::int32_t selected) {
        Frame(view, objectNummer);
        Select(*DlgItem<CObjektListe>(m_frame.ActiveView(), 1001), selected);
        return m_frame;
    }
    QWidget& FrameWithSelectedRow(ViewNumber view, int row) {
        Frame(view);
        DlgItem<CReportListCtrl>(m_frame.ActiveView(), 1001)->SelectOnly(row);
        return m_frame;
    }
    template <class Dialog, class... Arguments> Dialog& Show(Arguments&&... arguments) {
        RebuildTables();
        auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)..., &m_frame);
        Dialog& shown = *dialog;
        m_dialog = std::move(dialog);
        shown.show();
        return shown;
    }
    QWidget& Sheet(const VitrinoObject& object, int page) {
        auto& sheet = Show<CEditSheet>(object);
        sheet.Pages()->setCurrentIndex(page);
        return sheet;
    }
    QWidget& SearchFor(const char* text) {
        auto& dialog = Show<CSuchenDlg>();
        DlgItem<QLineEdit>(&dialog, 1045)->setText(QString::fromLatin1(text));
        QTest::mouseClick(DlgItem<QPushButton>(&dialog, 1047), Qt::LeftButton);
        return dialog;
    }

    VitrinoObject m_tiere, m_waldtiere, m_fuchs;

private:
    VitrinoObject AddPictured(int typ, const char* name, std::int32_t parent, const char* picture) {
        EXPECT_TRUE(WritePicture(m_directory.File(std::string("bilder/") + picture), {1200, 900}));
        VitrinoObject object = AddObject(typ, name, parent);
        object.SetPicture(picture);
        EXPECT_TRUE(object.Save());
        return object;
    }
    VitrinoObject AddCounted(const char* name, std::int32_t anzahl, int typ, const char* picture) {
        VitrinoObject figure = AddPictured(typ, name, m_waldtiere.Nummer, picture);
        figure.Anzahl = anzahl;
        figure.Wert = 250;
        figure.SerienFigur = typ == TypFigur;
        EXPECT_TRUE(figure.Save());
        return figure;
    }

    std::unique_ptr<QWidget> m_dialog;
};

// Every text is drawn darker or lighter enough than the ground under it, whatever the desktop's palette.
TEST_P(OnScreenTest, EveryTextIsReadableOnADarkDesktop) {
    const ScopedApplicationPalette dark(DarkDesktopPalette());
    QWidget& window = GetParam().open(*this);
    ShowAndSettle(window);
    SaveScreenshotIfAsked(window, QStringLiteral("dunkel-") + QLatin1String(GetParam().name));
    EXPECT_EQ(HardToReadTexts(window), std::vector<std::string>{});
}

// Every bitmap, icon and picture is drawn from as many of its pixels as the screen shows, and no picture is
// decoded much larger than shown.
TEST_P(OnScreenTest, EveryPictureIsSharpAtTheScreensRatio) {
    QWidget& window = GetParam().open(*this);
    ASSERT_EQ(window.devicePixelRatio(), ScaleFactorOfThisRun());
    ShowAndSettle(window);
    SaveScreenshotIfAsked(window, QLatin1String(GetParam().name));
    EXPECT_EQ(BlurredOrOversizedPictures(window), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, OnScreenTest,
    ::testing::Values(
        ShownWindow{"Uebersicht",
                    [](OnScreenTest& t) -> QWidget& {
                        return t.FrameWithSelection(ViewNumber::Hauptmenue, -1, t.m_tiere.Nummer);
                    }},
        ShownWindow{"Serie",
                    [](OnScreenTest& t) -> QWidget& {
                        return t.FrameWithSelection(ViewNumber::Serie, t.m_waldtiere.Nummer,
                                                    t.m_fuchs.Nummer);
                    }},
        ShownWindow{
            "Listen", // the doubled "Eule" selected
            [](OnScreenTest& t) -> QWidget& { return t.FrameWithSelectedRow(ViewNumber::Listen, 3); }},
        ShownWindow{"Statistik", [](OnScreenTest& t) -> QWidget& { return t.Frame(ViewNumber::Statistik); }},
        ShownWindow{"Admin", [](OnScreenTest& t) -> QWidget& { return t.Frame(ViewNumber::Admin); }},
        ShownWindow{"Suchen", [](OnScreenTest& t) -> QWidget& { return t.SearchFor("e"); }},
        ShownWindow{"Kategorieblatt", [](OnScreenTest& t) -> QWidget& { return t.Sheet(t.m_tiere, 0); }},
        ShownWindow{"Serienblatt", [](OnScreenTest& t) -> QWidget& { return t.Sheet(t.m_waldtiere, 0); }},
        ShownWindow{"Figurenblatt", [](OnScreenTest& t) -> QWidget& { return t.Sheet(t.m_fuchs, 0); }},
        ShownWindow{"Bildseite", [](OnScreenTest& t) -> QWidget& { return t.Sheet(t.m_fuchs, 1); }},
        ShownWindow{"Info", [](OnScreenTest& t) -> QWidget& { return t.Show<CInfoDlg>(); }},
        ShownWindow{"Listenauswahl",
                    [](OnScreenTest& t) -> QWidget& {
                        return t.Show<CListenAuswahlDlg>(ListenOptionen{}, std::string("Tiere"));
                    }},
        ShownWindow{"Datensicherung", [](OnScreenTest& t) -> QWidget& { return t.Show<CDatenSichernDlg>(); }},
        ShownWindow{"Tauschpartner", [](OnScreenTest& t) -> QWidget& { return t.Show<CTauschDlg>(); }},
        ShownWindow{"Tauschergebnis",
                    [](OnScreenTest& t) -> QWidget& {
                        return t.Show<CTauschErgebnisDlg>(std::vector<PartnerListe>{}, TauschErgebnis{});
                    }}),
    [](const ::testing::TestParamInfo<ShownWindow>& info) { return info.param.name; });

} // namespace
} // namespace vitrino::test
