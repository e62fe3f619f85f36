/*
 * Fills a CObjektListe from a small collection on disk and compares what it shows with the
 * expected result: columns, texts, row data, thumbnails and the messages for pictures that cannot
 * be loaded. The fixture writes the pictures and adds the objects, a test then calls FillByKind or
 * FillBySearch, and the helpers read the control back into plain vectors. Images are tested twice,
 * through the list and directly through MakeThumbnail and ThumbnailList, where exact pixel
 * rectangles prove scaling and centring. Messages gather in m_messages over a whole test, so a
 * test clears them before a step whose own messages it wants to see. The thumbnail cache is shared
 * by the whole program and outlives a single test.
 */
#include "views/CObjektListe.h"

#include "model/ObjektAuswahl.h"
#include "model/RebuildTables.h"
#include "res/DialogTemplates.h"
#include "support/CollectionFixture.h"
#include "support/GuiTestHelpers.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"
#include "views/ObjektSpalten.h"
#include "views/ThumbnailCache.h"
#include "views/Thumbnails.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QTreeView>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <vector>

namespace vitrino {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Windows-1252 from the UTF-8 of this source.
std::string W(const char* utf8) {
    // Names in the objects and texts from the list are Windows-1252, so an expected text with an
    // umlaut has to pass through here; plain ASCII is the same in both encodings and is written
    // directly.
    return Cp1252FromUtf8(utf8);
}

// The bounding box of the pixels that are not white.
QRect PictureArea(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the first dark pixel alone sets the
    // corner. A wholly white or a null image gives back the null rectangle. The limit of 230
    // leaves room for the faint noise that JPEG and smooth scaling put around an edge, while a
    // pure red or blue has a lightness of about 127.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 230)
                area |= QRect(x, y, 1, 1);
    return area;
}

// The fields of a fixture object besides kind, name, parent and picture.
struct Fields {
    // Designated initialisers must name the members in the order they are declared here, so a new
    // member's place decides where the calls below may name it. Whatever a call leaves out stays 0
    // or empty.
    int jahr = 0;
    int anzahl = 0;
    int wert = 0;
    int serienFigur = 0;
    const char* zubehoer = "";
};

// A small collection with pictures in "bilder/": two categories, three series (one without a
// category), figure items of several kinds. One picture is missing, one corrupt, one shared.
class ObjektListeTest : public test::CollectionTest {
protected:
    // Only EXPECT is possible here: the ASSERT macros return from the function, which a
    // constructor does not allow.
    ObjektListeTest() {
        std::filesystem::create_directories(m_directory.Path() / "bilder");
        EXPECT_TRUE(test::WritePicture(Bild("tiere.png"), {64, 32}, "PNG"));
        EXPECT_TRUE(test::WritePicture(Bild("hippos.jpg"), {400, 300}, "JPEG"));
        EXPECT_TRUE(test::WritePicture(Bild("klein.png"), {8, 8}, "PNG"));
        // This file exists but cannot be decoded, unlike "fehlt.jpg", which is named below and
        // never written. Both have to end in the same message.
        test::WriteAllBytes(Bild("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});

        // Parents come before children, because a child stores its parent's Nummer and that is
        // known only after Add. The order also fixes the numbers: "Tiere" is added before "Autos",
        // and the Bauplan before the figures, so a list that sorts differently shows it.
        tiere = Add(TypKategorie, "Tiere", 0, "tiere.png");
        autos = Add(TypKategorie, "Autos", 0, "");
        hippos = Add(TypSerie, "Happy Hippos", tiere.Nummer, "hippos.jpg", {.jahr = 2003, .anzahl = 7});
        crocos = Add(TypSerie, "Crazy Crocos", tiere.Nummer, "fehlt.jpg", {.jahr = 1999, .anzahl = 12});
        rennwagen = Add(TypSerie, "Rennwagen", autos.Nummer, "kaputt.jpg", {.jahr = 2001, .anzahl = 3});
        ohneKategorie = Add(TypSerie, "Ohne Kategorie", 0, "", {.jahr = 1990});
        const std::int32_t serie = hippos.Nummer;
        bauplan = Add(TypAufbauanleitung, "Bauplan", serie, "", {.anzahl = 1, .serienFigur = 1});
        // Rotkäppchen has no anzahl and so counts as a figure that is not owned; it is the one
        // missing in "3 von 4".
        rotkaeppchen = Add(TypFigur, W("Rotkäppchen"), serie, "klein.png", {.wert = 100, .serienFigur = 1});
        wolf = Add(TypFigur, "Wolf", serie, "",
                   {.anzahl = 1, .wert = 200, .serienFigur = 1, .zubehoer = "mit rotem Hut"});
        jaeger = Add(TypFigur, W("Jäger"), serie, "hippos.jpg",
                     {.anzahl = 3, .wert = 300, .serienFigur = 1, .zubehoer = "Rot"});
        zettel = Add(TypBeipackzettel, "Beipackzettel", serie, "",
                     {.anzahl = 2, .wert = 150, .zubehoer = "Hippo-Set"});
        variante = Add(TypVariante, "Variante blau", serie, "fehlt.jpg", {.wert = 50});
        // Runs after the last Add, so that the sums shown for series and categories cover all the
        // objects above.
        RebuildTables();
        m_list.resize(480, 300);
    }

    // Stores one object and returns it with the Nummer it got. Name, picture and accessory are
    // stored as passed, so a caller with an umlaut has to convert the text with W first.
    VitrinoObject Add(int typ, const std::string& name, std::int32_t parent, const char* picture,
                      const Fields& fields = {}) {
        VitrinoObject object;
        object.Typ = typ;
        object.SetName(name);
        object.Parent = parent;
        object.SetPicture(picture);
        object.Jahr = fields.jahr;
        object.Anzahl = fields.anzahl;
        object.Wert = fields.wert;
        object.SerienFigur = fields.serienFigur;
        object.SetZubehoer(fields.zubehoer);
        EXPECT_TRUE(object.Add());
        return object;
    }

    std::string Bild(const std::string& name) const { return m_directory.File("bilder/" + name); }
    // The message names the full path, with the picture name exactly as it is stored in the
    // object. No separator is put after the base directory, so GetBaseDirectory has to bring its
    // own.
    std::string LoadFailure(const std::string& name) const {
        return W("Fehler beim Laden des Bildes\n") + GetBaseDirectory() + "bilder/" + name;
    }

    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (int column = 0; column < m_list.GetColumnCount(); ++column)
            titles.push_back(m_list.GetColumnTitle(column));
        return titles;
    }
    Rows Cells() const {
        Rows rows;
        // The icon view has no columns, yet each item has a text at column 0. Without the minimum
        // of 1 every icon row would come back empty.
        const int columns = std::max(1, m_list.GetColumnCount());
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < columns; ++column)
                rows.back().push_back(m_list.GetItemText(row, column));
        }
        return rows;
    }
    std::vector<int> ItemData() const {
        std::vector<int> data;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            data.push_back(m_list.GetItemData(row));
        return data;
    }
    // The image index of the object's row, -1 for a row without a picture. The row found is not
    // checked, so ask only for objects the list shows.
    int ImageOf(const VitrinoObject& object) const {
        return m_list.GetItemImage(m_list.FindItemByData(object.Nummer));
    }
    // A row without an image gives a null QImage, whose PictureArea is null too. An index beyond
    // the image list throws from at() and so fails the test instead of reading past the end.
    QImage ThumbnailOf(const VitrinoObject& object) const {
        const int image = ImageOf(object);
        return image < 0 ? QImage() : m_list.Images().at(static_cast<std::size_t>(image)).toImage();
    }
    // Every row shows the thumbnail its table entry names.
    void ExpectRowImagesFollowEntries() const {
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            CNameSatz entry;
            // ASSERT leaves only this helper, not the test that called it; the failure is still
            // recorded.
            ASSERT_TRUE(m_list.GetEntry(m_list.GetItemData(row), entry));
            EXPECT_EQ(m_list.GetItemImage(row), entry.Symbol) << "row " << row;
            // The size is cast to int because Symbol may be -1, which would turn into a huge
            // number in an unsigned comparison.
            EXPECT_LT(entry.Symbol, static_cast<int>(m_list.Images().size()));
        }
    }

    // The objects as they were added. Tests that change one work on a copy and save that, and
    // every test gets a fixture of its own, so no change reaches another test.
    VitrinoObject tiere, autos, hippos, crocos, rennwagen, ohneKategorie;
    VitrinoObject bauplan, rotkaeppchen, wolf, jaeger, zettel, variante;
    // A widget, so the QApplication has to exist before the fixture is built.
    CObjektListe m_list;
};

// One fill by kind with all it should show. The parent is given by name because the cases are
// built before any fixture exists, when no Nummer is known yet.
struct KindCase {
    const char* label;
    int kind;
    const char* parent; // the fixture's object whose "Nummer" is the parent, or ""
    bool iconView;
    std::vector<std::string> titles;
    Rows rows;
    std::vector<std::string> failedPictures; // in the order their messages come
};

// GoogleTest finds this overload through the type's namespace and prints the label for a failed
// case; otherwise it would print the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.label;
}

class ObjektListeKinds : public ObjektListeTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Any other name gives 0, which stands for no parent, so a misspelt name does not fail here
    // but fills the list without one.
    std::int32_t ParentOf(const std::string& name) const {
        if (name == "tiere")
            return tiere.Nummer;
        if (name == "hippos")
            return hippos.Nummer;
        return 0;
    }
};

TEST_P(ObjektListeKinds, ShowsItsObjectsWithTheirColumnsAndTexts) {
    const KindCase& c = GetParam();
    ASSERT_TRUE(m_list.FillByKind(c.kind, ParentOf(c.parent)));
    EXPECT_EQ(m_list.Kind(), c.kind);
    EXPECT_EQ(m_list.IsIconView(), c.iconView);
    EXPECT_EQ(Titles(), c.titles);
    EXPECT_EQ(Cells(), c.rows);
    std::vector<std::string> messages;
    for (const std::string& picture : c.failedPictures)
        messages.push_back(LoadFailure(picture));
    // Compares the whole sequence, so an extra message, a repeated one or a changed order fails as
    // well.
    EXPECT_EQ(m_messages.Texts(), messages);

    // Skipped for parent 0. The second fill has to repeat the messages of the first, which is why
    // they are cleared and compared again.
    if (const std::int32_t parent = ParentOf(c.parent)) {
        // The same from the parent's children, as the series view fills its two lists from one pass.
        m_messages.Clear();
        ASSERT_TRUE(m_list.FillByKind(c.kind, parent, ChildrenOf(parent)));
        EXPECT_EQ(Cells(), c.rows);
        EXPECT_EQ(m_messages.Texts(), messages);
    }
}

// The sums for Happy Hippos: four objects have serienFigur set. Their catalogue value is 0 + 100 +
// 200 + 300 = 600, shown as 6.00 EUR, without the two extras. The own value is count times value
// and does include extras: 1 x 200 + 3 x 300 + 2 x 150 = 1400, or 14.00 EUR. Three of the four
// have a count above 0, hence 75 %. A series without figures shows "0 von 0" with no percentage.
// The report sorts the categories by name, while the icons keep the order of their numbers.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjektListeKinds,
    ::testing::Values(
        KindCase{"SeriesOfACategory",
                 ArtSerienDerKategorie,
                 "tiere",
                 false,
                 {"Seriennr.", "Bezeichnung", "Figuren", "Katalogwert", "Mein Wert", W("Vollständigkeit")},
                 {{"1999/12", "Crazy Crocos", "0", "0.00 EUR", "0.00 EUR", "0 von 0"},
                  {"2003/07", "Happy Hippos", "4", "6.00 EUR", "14.00 EUR", "3 von 4 (75 %)"}},
                 {"fehlt.jpg"}},
        KindCase{"AllCategories",
                 ArtKategorien,
                 "",
                 false,
                 {"Bezeichnung", "Figuren", "Katalogwert", "Mein Wert"},
                 {{"Autos", "0", "0.00 EUR", "0.00 EUR"}, {"Tiere", "4", "6.00 EUR", "14.00 EUR"}},
                 {}},
        KindCase{"SeriesFiguresAsIconsByTypThenNummer",
                 ArtSerienFiguren,
                 "hippos",
                 true,
                 {},
                 {{W("Rotkäppchen (0)")}, {"Wolf (1)"}, {W("Jäger (3)")}, {"Bauplan (1)"}},
                 {}},
        KindCase{"ExtrasOfASeries",
                 ArtExtras,
                 "hippos",
                 false,
                 {"Bezeichnung"},
                 {{"Beipackzettel (Hippo-Set)"}, {"Variante blau"}},
                 {"fehlt.jpg"}},
        KindCase{"CategoriesAsIcons", ArtKategorieIcons, "", true, {}, {{"Tiere"}, {"Autos"}}, {}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.label; });

TEST_F(ObjektListeTest, RowsCarryTheirObjectsNummer) {
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    // The Bauplan was added first but comes last: the figures' type sorts before its type, and the
    // number decides only within a type.
    EXPECT_EQ(ItemData(),
              (std::vector<int>{rotkaeppchen.Nummer, wolf.Nummer, jaeger.Nummer, bauplan.Nummer}));
    CNameSatz entry;
    ASSERT_TRUE(m_list.GetEntry(jaeger.Nummer, entry));
    EXPECT_EQ(entry.Typ, TypFigur);
    // The name in a table entry is that of the picture, not of the object; the object's own name
    // is in the row's text.
    EXPECT_EQ(entry.GetName(), "hippos.jpg");
    EXPECT_FALSE(m_list.GetEntry(zettel.Nummer, entry)) << "an extra is no series figure";
}

TEST_F(ObjektListeTest, AReportListWithoutColumnsSaysSoAndStaysEmpty) {
    // Puts two rows into the list first, so that the empty list at the end shows the failed fill
    // has cleared them. This fill reports nothing, which leaves "No Fields" as the only message.
    ASSERT_TRUE(m_list.FillByKind(ArtKategorien));
    EXPECT_FALSE(m_list.FillByKind(7));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{"No Fields"});
    EXPECT_EQ(m_list.GetItemCount(), 0);
}

// Goes from icons to report and back. The six columns of the report must be gone in the icon view,
// and the text of an icon must still be readable at column 0.
TEST_F(ObjektListeTest, TheSameControlSwitchesBetweenIconsAndReport) {
    ASSERT_TRUE(m_list.FillByKind(ArtKategorieIcons));
    ASSERT_TRUE(m_list.FillByKind(ArtSerienDerKategorie, tiere.Nummer));
    EXPECT_FALSE(m_list.IsIconView());
    EXPECT_EQ(m_list.GetColumnCount(), 6);
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    EXPECT_TRUE(m_list.IsIconView());
    EXPECT_EQ(m_list.GetColumnCount(), 0);
    EXPECT_EQ(m_list.GetItemText(0, 0), W("Rotkäppchen (0)"));
}

// One search and its rows. The text is given in UTF-8 and converted in the test, whereas expected
// cells with umlauts are converted in the case itself.
struct SearchCase {
    const char* label;
    const char* text;
    Rows rows;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.label;
}

class ObjektListeSearch : public ObjektListeTest, public ::testing::WithParamInterface<SearchCase> {};

// The second column names the parent: the category for a series, the series for a figure item. A
// search belongs to no kind, so Kind has to read ArtKeine afterwards.
TEST_P(ObjektListeSearch, FindsSeriesAndFigureItemsByTheirTexts) {
    ASSERT_TRUE(m_list.FillBySearch(W(GetParam().text)));
    EXPECT_EQ(m_list.Kind(), ArtKeine);
    EXPECT_FALSE(m_list.IsIconView());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Bezeichnung", "Serie/Kategorie"}));
    EXPECT_EQ(Cells(), GetParam().rows);
}

// A value of 150 is searched as "1.50". For "HIPPO", lowered to "hippo", the series matches by its
// name and Jäger by its picture "hippos.jpg", but the Beipackzettel does not, because its
// accessory "Hippo-Set" keeps its capital H.
INSTANTIATE_TEST_SUITE_P(
    Texts, ObjektListeSearch,
    ::testing::Values(
        SearchCase{"YearOfASeries", "2003", {{"Happy Hippos", "Tiere"}}},
        SearchCase{"ValueAsMoney", "1.50", {{"Beipackzettel (Hippo-Set)", "Happy Hippos"}}},
        // The search text is lowered, the unit of a money text is not.
        SearchCase{"MoneyUnitIsNeverFound", "EUR", {}},
        // Only the name is lowered: an accessory text "Rot" does not hold "rot".
        SearchCase{"NameInAnyCaseAccessoryOnlyInLowerCase",
                   "Rot",
                   {{W("Rotkäppchen"), "Happy Hippos"}, {"Wolf (mit rotem Hut)", "Happy Hippos"}}},
        SearchCase{"PictureName", "HIPPO", {{"Happy Hippos", "Tiere"}, {W("Jäger (Rot)"), "Happy Hippos"}}},
        SearchCase{"CategoriesAreNeverFound", "tiere", {}},
        SearchCase{"SeriesWithoutCategory", "ohne", {{"Ohne Kategorie", ""}}}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.label; });

// The refusal has to come before anything is cleared: the kind and both rows of the earlier fill
// are still there.
TEST_F(ObjektListeTest, AnEmptySearchTextLeavesTheListAsItWas) {
    ASSERT_TRUE(m_list.FillByKind(ArtKategorien));
    EXPECT_FALSE(m_list.FillBySearch(""));
    EXPECT_EQ(m_list.Kind(), ArtKategorien);
    EXPECT_EQ(m_list.GetItemCount(), 2);
}

// One cell of one object. An empty expected text means the column has nothing to say for a figure
// item.
struct CellCase {
    const char* label;
    ObjektSpalte column;
    int typ;
    int anzahl;
    int wert;
    const char* zubehoer;
    std::string expected;
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.label;
}

class FigureCells : public ::testing::TestWithParam<CellCase> {};

// Figure items show their own values; categories and series would read the tally table instead.
TEST_P(FigureCells, ShowTheItemsOwnValues) {
    const CellCase& c = GetParam();
    // The test has no collection behind it, so CellText has to get by with the fields set here.
    // The parent is left unset, which is why the column for series or category stays empty.
    UnboundVitrinoObject object;
    object.Typ = c.typ;
    object.SetName("Hippo");
    object.Anzahl = c.anzahl;
    object.Wert = c.wert;
    object.SetZubehoer(c.zubehoer);
    EXPECT_EQ(CellText(c.column, object), c.expected);
}

// Values are in hundredths: 5 gives "0.05 EUR" and 3 x 150 = 450 gives "4.50 EUR". With a count of
// 0 the own value is an empty text, not "0.00 EUR" as in the sums of a series. The accessory
// appears in FigurBezeichnung only, not in Bezeichnung.
INSTANTIATE_TEST_SUITE_P(
    Columns, FigureCells,
    ::testing::Values(
        CellCase{"NoSeriesNumber", ObjektSpalte::Seriennr, TypFigur, 2, 150, "", ""},
        CellCase{"NameWithAccessory", ObjektSpalte::FigurBezeichnung, TypComic, 0, 0, "Heft", "Hippo (Heft)"},
        CellCase{"PlainNameColumn", ObjektSpalte::Bezeichnung, TypFigur, 0, 0, "Heft", "Hippo"},
        CellCase{"NoFigureCount", ObjektSpalte::Figuren, TypFigur, 2, 150, "", ""},
        CellCase{"CatalogueValue", ObjektSpalte::Katalogwert, TypFigur, 0, 5, "", "0.05 EUR"},
        CellCase{"MyValueIsCountTimesValue", ObjektSpalte::MeinWert, TypFigur, 3, 150, "", "4.50 EUR"},
        CellCase{"NoValueWhenMissing", ObjektSpalte::MeinWert, TypFigur, 0, 150, "", ""},
        CellCase{"NoParent", ObjektSpalte::SerieKategorie, TypFigur, 1, 0, "", ""},
        CellCase{"NoCompleteness", ObjektSpalte::Vollstaendig, TypFigur, 1, 0, "", ""}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return info.param.label; });

// The size is the edge of the square thumbnail in screen units; times the ratio it gives the edge
// in image pixels, in which the area is measured.
struct ThumbnailCase {
    const char* label;
    QSize picture;
    const char* format;
    int size;
    qreal ratio;
    QRect area; // in image pixels
};

void PrintTo(const ThumbnailCase& c, std::ostream* os) {
    *os << c.label;
}

class ThumbnailRule : public ::testing::TestWithParam<ThumbnailCase> {
protected:
    test::TempDir m_folder;
};

TEST_P(ThumbnailRule, CentresThePictureReducedNeverEnlargedOnWhite) {
    const ThumbnailCase& c = GetParam();
    // The format serves both as the file's extension and as the name of the encoder.
    const std::string path = m_folder.File(std::string("bild.") + c.format);
    ASSERT_TRUE(test::WritePicture(path, c.picture, c.format)) << path;
    const Thumbnail thumbnail = MakeThumbnail(path, c.size, c.ratio);
    // A failed thumbnail has a null image, so the checks below would only add noise.
    ASSERT_EQ(thumbnail.fault, ThumbnailFault::None);
    // A size of 32 at ratio 1.5 gives 48 pixels. A 1600 x 1200 picture shrinks to 48 x 36 in it
    // and leaves (48 - 36) / 2 = 6 white rows above. An 8 x 6 picture at ratio 2 keeps its pixels
    // in a square of 64 and starts at (64 - 8) / 2 = 28 and (64 - 6) / 2 = 29.
    const int pixels = qRound(c.size * c.ratio);
    EXPECT_EQ(thumbnail.image.size(), QSize(pixels, pixels));
    EXPECT_EQ(thumbnail.image.devicePixelRatio(), c.ratio) << "drawn at its size, not enlarged again";
    EXPECT_EQ(PictureArea(thumbnail.image), c.area) << "the rest is white";
}

// At a ratio above 1 the picture is decoded at as many pixels as the screen shows, so a large one
// is sharper; a small one keeps its own pixels.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ThumbnailRule,
    ::testing::Values(ThumbnailCase{"WideIcon", {64, 32}, "png", 32, 1.0, QRect(0, 8, 32, 16)},
                      ThumbnailCase{"TallSmall", {20, 40}, "png", 16, 1.0, QRect(4, 0, 8, 16)},
                      ThumbnailCase{"SmallNotEnlarged", {8, 6}, "png", 32, 1.0, QRect(12, 13, 8, 6)},
                      ThumbnailCase{"LargeJpeg", {1600, 1200}, "jpg", 32, 1.0, QRect(0, 4, 32, 24)},
                      ThumbnailCase{"ExactFit", {16, 16}, "jpg", 16, 1.0, QRect(0, 0, 16, 16)},
                      ThumbnailCase{"WideIconAtTwice", {64, 32}, "png", 32, 2.0, QRect(0, 16, 64, 32)},
                      ThumbnailCase{"TallSmallAtTwice", {20, 40}, "png", 16, 2.0, QRect(8, 0, 16, 32)},
                      ThumbnailCase{"SmallNotEnlargedAtTwice", {8, 6}, "png", 32, 2.0, QRect(28, 29, 8, 6)},
                      ThumbnailCase{"LargeJpegAtTwice", {1600, 1200}, "jpg", 32, 2.0, QRect(0, 8, 64, 48)},
                      ThumbnailCase{"ExactFitAtTwice", {32, 32}, "jpg", 16, 2.0, QRect(0, 0, 32, 32)},
                      ThumbnailCase{"LargeAtOneAndAHalf", {1600, 1200}, "jpg", 32, 1.5, QRect(0, 6, 48, 36)}),
    [](const ::testing::TestParamInfo<ThumbnailCase>& info) { return info.param.label; });

// A pipe in a picture's place is not opened: the fill would wait for a writer for ever.
TEST(Thumbnail, MissingUndecodableAndNoFilesFailAsPictures) {
    test::TempDir folder;
    test::WriteAllBytes(folder.File("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'});
    // Opening a FIFO for reading blocks until someone opens it for writing, so the kind of file
    // has to be known before it is opened; otherwise this test hangs instead of failing. The
    // second hex escape ends at the "h", which is no hex digit.
    ASSERT_EQ(::mkfifo(folder.File("r\xC3\xB6hre.jpg").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "ordner.jpg");
    for (const char* name : {"fehlt.jpg", "kaputt.jpg", "r\xC3\xB6hre.jpg", "ordner.jpg"}) {
        const Thumbnail thumbnail = MakeThumbnail(folder.File(name), 32, 2.0);
        EXPECT_EQ(thumbnail.fault, ThumbnailFault::Picture) << name;
        EXPECT_TRUE(thumbnail.image.isNull()) << name;
    }
}

// The sizes are image pixels and so hold for a run at scale factor 1. The 400 x 300 picture
// becomes 32 x 24 with 4 white rows above; the 8 x 8 one stays as it is and starts at (32 - 8) / 2
// = 12. In the report, 64 x 32 becomes 16 x 8.
TEST_F(ObjektListeTest, IconsAreThirtyTwoAndReportImagesSixteenPixels) {
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    EXPECT_EQ(ThumbnailOf(jaeger).size(), QSize(32, 32));
    EXPECT_EQ(PictureArea(ThumbnailOf(jaeger)), QRect(0, 4, 32, 24));
    EXPECT_EQ(PictureArea(ThumbnailOf(rotkaeppchen)), QRect(12, 12, 8, 8)) << "small pictures stay small";
    EXPECT_EQ(ImageOf(wolf), -1) << "no picture, no image";

    ASSERT_TRUE(m_list.FillByKind(ArtKategorien));
    EXPECT_EQ(ThumbnailOf(tiere).size(), QSize(16, 16));
    EXPECT_EQ(PictureArea(ThumbnailOf(tiere)), QRect(0, 4, 16, 8));
}

TEST_F(ObjektListeTest, ThumbnailsAreMadeForTheListsScreenAtTheScreensRatio) {
    const qreal ratio = test::ScaleFactorOfThisRun();
    // The expected sizes rest on this ratio; if the widget reported another one, the failures
    // below would mislead.
    ASSERT_EQ(m_list.devicePixelRatio(), ratio);
    for (const int kind : {ArtSerienFiguren, ArtKategorien}) {
        ASSERT_TRUE(m_list.FillByKind(kind, hippos.Nummer));
        const int edge = kind == ArtSerienFiguren ? 32 : 16;
        // Without an image the loop would check nothing and pass.
        ASSERT_FALSE(m_list.Images().empty());
        for (const QPixmap& image : m_list.Images()) {
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            EXPECT_EQ(image.size(), QSize(edge, edge) * ratio) << "decoded at the pixels shown";
        }
    }
}

// A new icon size makes the thumbnails anew at that size; rows and selection stay, and a picture
// that could not be shown is not tried (and reported) again.
TEST_F(ObjektListeTest, ResizedIconsAreMadeAnewWithoutRepeatingMessages) {
    // Gives the series figures a picture that fails, since none of the fixture's figures has one.
    // The first fill reports it, and after the messages are cleared any new attempt would show up.
    const VitrinoObject fehlt = Add(TypFigur, "Fehlt", hippos.Nummer, "fehlt.jpg", {.serienFigur = 1});
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{LoadFailure("fehlt.jpg")});
    m_messages.Clear();
    m_list.SelectOnly(m_list.FindItemByData(jaeger.Nummer));
    const Rows rows = Cells();

    m_list.ResizeIcons(128);
    EXPECT_EQ(m_list.IconSize(), 128);
    EXPECT_EQ(ThumbnailOf(jaeger).size(), QSize(128, 128));
    // 400 x 300 fits 128 as 128 x 96, with (128 - 96) / 2 = 16 white rows above. Had the old 32
    // pixel thumbnail been used again, it could not fill this area.
    EXPECT_EQ(PictureArea(ThumbnailOf(jaeger)), QRect(0, 16, 128, 96));
    EXPECT_EQ(PictureArea(ThumbnailOf(rotkaeppchen)), QRect(60, 60, 8, 8)) << "small pictures stay small";
    EXPECT_EQ(ImageOf(fehlt), -1);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(Cells(), rows);
    EXPECT_TRUE(m_list.IsSelected(m_list.FindItemByData(jaeger.Nummer)));
    ExpectRowImagesFollowEntries();
}

TEST_F(ObjektListeTest, ReportImagesStaySixteenPixelsAtAnyIconSize) {
    // Set before any fill. The report must ignore the size but not lose it, because the icon fill
    // that follows uses it.
    m_list.ResizeIcons(64);
    ASSERT_TRUE(m_list.FillByKind(ArtKategorien));
    EXPECT_EQ(ThumbnailOf(tiere).size(), QSize(16, 16));
    ASSERT_TRUE(m_list.FillByKind(ArtKategorieIcons));
    EXPECT_EQ(ThumbnailOf(tiere).size(), QSize(64, 64)) << "the size set before the fill";
}

// When the cells change size, the icon that led the view stays at its top, and a selected icon in
// view stays in view.
TEST_F(ObjektListeTest, ResizingKeepsTheLeadingOrTheSelectedIconInView) {
    // Enough icons to overflow the 480 x 300 list, so that there is something to scroll.
    for (int i = 0; i < 60; ++i)
        Add(TypFigur, "Figur " + std::to_string(i), hippos.Nummer, "klein.png", {.serienFigur = 1});
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    test::ShowAndSettle(m_list);
    auto* icons = m_list.findChild<QListView*>();
    ASSERT_NE(icons, nullptr);
    // Rectangles are in viewport coordinates and change with scrolling and icon size, so they are
    // asked for anew at each use.
    const auto area = [&](int row) { return icons->visualRect(icons->model()->index(row, 0)); };
    const auto inView = [&](int row) { return icons->viewport()->rect().contains(area(row)); };
    // Counts an icon that is only partly visible, whereas inView wants it whole.
    const auto firstInView = [&] {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            if (area(row).intersects(icons->viewport()->rect()))
                return row;
        return -1;
    };

    icons->scrollTo(icons->model()->index(30, 0), QAbstractItemView::PositionAtTop);
    // The layout and the scroll position are final only once pending events have run, so each
    // change is followed by this call before anything is measured.
    test::ShowAndSettle(m_list);
    const int leading = firstInView();
    // Row 0 would mean the view has not scrolled, and then staying at the top would prove nothing.
    ASSERT_GT(leading, 0);
    m_list.ResizeIcons(64);
    test::ShowAndSettle(m_list);
    EXPECT_TRUE(inView(leading)) << leading;
    // Being in view is not enough: the top edge has to lie within the first cell height, measured
    // with the new grid.
    EXPECT_LT(area(leading).top(), icons->gridSize().height()) << "in the top row";

    // The icon after the leading one, so that following the selection can be told from following
    // the first icon.
    const int selected = firstInView() + 1;
    m_list.SelectOnly(selected);
    ASSERT_TRUE(inView(selected));
    m_list.ResizeIcons(128);
    test::ShowAndSettle(m_list);
    EXPECT_TRUE(inView(selected)) << selected;
}

TEST_F(ObjektListeTest, FailedPicturesAreReportedOncePerFillAndTheListStillFills) {
    // Every picture name holds a ".": two objects share the missing picture, one has a corrupt one,
    // two share a good one.
    ASSERT_TRUE(m_list.FillBySearch("."));
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{LoadFailure("fehlt.jpg"), LoadFailure("kaputt.jpg")}));
    // A picture that fails is a warning and does not stop the fill.
    EXPECT_EQ(m_messages.Styles().front().icon, MessageIcon::Warning);
    for (const VitrinoObject* object : {&crocos, &variante, &rennwagen})
        EXPECT_EQ(ImageOf(*object), -1) << object->GetName();
    EXPECT_GE(ImageOf(hippos), 0);
    EXPECT_EQ(ImageOf(hippos), ImageOf(jaeger)) << "one thumbnail per picture";
    // Six objects have a picture name with a dot. Wolf and the Beipackzettel have no picture but
    // match through their values, "2.00" and "1.50".
    EXPECT_EQ(m_list.GetItemCount(), 8);

    m_messages.Clear();
    ASSERT_TRUE(m_list.FillBySearch("."));
    EXPECT_EQ(m_messages.Texts().size(), 2u) << "every fill reports again";
}

// Decoded ahead on all cores, or beside the caller from the moment a name is known, the thumbnails and
// their messages are the ones made one at a time, in the order they are asked for; nothing is reported
// before.
TEST_F(ObjektListeTest, ThumbnailsDecodedAheadAreTheOnesMadeOneAtATime) {
    std::vector<std::string> names;
    for (int i = 0; i < 24; ++i) {
        // True for 3, 8, 13, 18 and 23, which makes the five broken files. The good ones are 40 to
        // 63 pixels wide at most and fit the 64 pixel edge unreduced, so each gives a different
        // image and a mix-up between them is noticed.
        const bool broken = i % 5 == 3;
        names.push_back("bild" + std::to_string(i) + (broken ? "-kaputt.jpg" : ".jpg"));
        if (broken)
            test::WriteAllBytes(Bild(names.back()), {0xFF, 0xD8, 0xFF});
        else
            ASSERT_TRUE(test::WritePicture(Bild(names.back()), {40 + i, 30}, "JPEG"));
    }
    // Puts a missing name, a forbidden one and a repeat of the first into the middle. The repeat
    // has to get the index of the first again, not a second thumbnail.
    names.insert(names.begin() + 7, {"fehlt.jpg", "../hippos.jpg", names.front()});

    enum class Way { OneAtATime, Ahead, InBackground };
    // Runs one way with a list of its own and returns indices, images and messages. Only IndexOf
    // may report, so the messages must still be empty after decoding has been started.
    const auto make = [&](Way way) {
        m_messages.Clear();
        ThumbnailList thumbnails(32, 2.0);
        if (way == Way::Ahead)
            thumbnails.DecodeAhead(names);
        if (way == Way::InBackground)
            for (const std::string& name : names)
                thumbnails.DecodeInBackground(name);
        EXPECT_TRUE(m_messages.Texts().empty());
        std::vector<int> indices;
        for (const std::string& name : names)
            indices.push_back(thumbnails.IndexOf(name));
        std::vector<QImage> images;
        for (const QPixmap& pixmap : thumbnails.TakeImages())
            images.push_back(pixmap.toImage());
        // The messages go into the result by value, because the next run clears the collector.
        return std::tuple(indices, images, m_messages.Texts());
    };
    const auto [oneAtATime, oneAtATimeImages, oneAtATimeMessages] = make(Way::OneAtATime);
    for (const Way way : {Way::Ahead, Way::InBackground}) {
        const auto [indices, images, messages] = make(way);
        EXPECT_EQ(indices, oneAtATime);
        EXPECT_EQ(images, oneAtATimeImages);
        EXPECT_EQ(messages, oneAtATimeMessages);
    }
    EXPECT_EQ(oneAtATimeMessages.size(), 7u) << "five broken, one missing, one leading out of bilder";

    // Destroys lists whose pictures may still be waiting or being decoded, several times over, as
    // the timing differs from run to run.
    for (int left = 0; left < 3; ++left) {
        ThumbnailList thumbnails(32, 2.0);
        for (const std::string& name : names)
            thumbnails.DecodeInBackground(name);
    } // a list not taken (a fill that showed nothing) leaves its pictures undecoded and its helpers end
    // The collector still holds the messages of the last run of make, which equal the first run's,
    // so equality here means the loop has added none.
    EXPECT_EQ(m_messages.Texts(), oneAtATimeMessages) << "nothing reported for a list not taken";
}

// A list shown again takes the thumbnails of its unchanged pictures from the fill before; a picture
// changed since, or too young to tell a change within its file time's tick, is decoded anew.
TEST_F(ObjektListeTest, ThumbnailsOfUnchangedPicturesAreKeptBetweenFills) {
    ThumbnailCache& kept = ProgramThumbnailCache();
    // Drops what earlier tests in the same process have left, so that Bytes counts this test's
    // thumbnails only.
    kept.Clear();
    // The constructor has only just written the pictures. Without the wait they would count as too
    // young, nothing would be kept and the check on Bytes would fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100)); // the fixture's pictures settle
    ASSERT_TRUE(m_list.FillBySearch("."));                        // every object with a picture
    const std::size_t bytes = kept.Bytes();
    EXPECT_GT(bytes, 0u);
    const QImage jaegerBefore = ThumbnailOf(jaeger);

    // Another program puts a blue picture of the same size in the place of the red one.
    QImage blue(400, 300, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(QString::fromStdString(Bild("neu.jpg")), "JPEG"));
    // The rename replaces the file in one step under the same name, so neither name nor picture
    // size tells the cache of the change.
    std::filesystem::rename(Bild("neu.jpg"), Bild("hippos.jpg"));
    m_messages.Clear();
    ASSERT_TRUE(m_list.FillBySearch("."));
    EXPECT_NE(ThumbnailOf(jaeger), jaegerBefore);
    EXPECT_EQ(PictureArea(ThumbnailOf(jaeger)), PictureArea(jaegerBefore));
    // The point lies inside the picture, which covers rows 4 to 27. The limit of 250 allows for
    // the small colour error of JPEG.
    EXPECT_GE(QColor(ThumbnailOf(jaeger).pixel(8, 8)).blue(), 250) << "the new picture, not the kept one";
    // Holds whether the old thumbnail has been dropped or is still there; only an added one would
    // raise the sum.
    EXPECT_LE(kept.Bytes(), bytes) << "the young picture's thumbnail is not kept";
    EXPECT_EQ(m_messages.Texts(),
              (std::vector<std::string>{LoadFailure("fehlt.jpg"), LoadFailure("kaputt.jpg")}))
        << "a picture that cannot be shown is reported with every fill";
    ExpectRowImagesFollowEntries();
}

TEST_F(ObjektListeTest, APictureNameLeadingOutOfBilderIsNotOpened) {
    // This picture and "drinnen.png" exist and can be decoded, so a failure shows that the name
    // was refused, not that the file is missing.
    ASSERT_TRUE(test::WritePicture(m_directory.File("draussen.png"), {8, 8}, "PNG"));
    std::filesystem::create_directories(m_directory.Path() / "bilder" / "unter");
    ASSERT_TRUE(test::WritePicture(Bild("unter/drinnen.png"), {8, 8}, "PNG"));
    for (const char* picture : {"../draussen.png", "unter/drinnen.png", "..", "klein.png\n"}) {
        m_messages.Clear();
        // The copy keeps Wolf's Nummer, so each round saves over the same object. Wolf has no
        // picture of his own and the other figures load, which leaves the one message to the name
        // under test.
        VitrinoObject object = wolf;
        object.SetPicture(picture);
        ASSERT_TRUE(object.Save());
        ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
        EXPECT_EQ(ImageOf(wolf), -1) << picture;
        EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{LoadFailure(picture)}) << picture;
    }
}

TEST_F(ObjektListeTest, RefreshUpdatesTheRowAndKeepsTheImagesWhileThePictureStays) {
    ASSERT_TRUE(m_list.FillByKind(ArtSerienDerKategorie, tiere.Nummer));
    // A pixmap's cacheKey changes when its content is made anew, so an equal key later proves that
    // the image was kept.
    const qint64 hipposImage = m_list.Images().at(static_cast<std::size_t>(ImageOf(hippos))).cacheKey();
    m_messages.Clear();

    VitrinoObject changed = hippos;
    changed.SetName("Hippo-Party");
    changed.SetPicture("HIPPOS.JPG"); // the same picture to a collector who does not mind case
    // For a series this is the number within the year, so "2003/07" becomes "2003/08" while the
    // sums stay the same.
    changed.Anzahl = 8;
    ASSERT_TRUE(changed.Save());
    m_list.RefreshObject(changed);

    EXPECT_EQ(Cells(), (Rows{{"1999/12", "Crazy Crocos", "0", "0.00 EUR", "0.00 EUR", "0 von 0"},
                             {"2003/08", "Hippo-Party", "4", "6.00 EUR", "14.00 EUR", "3 von 4 (75 %)"}}));
    // Crazy Crocos in the same list has a missing picture. Making the thumbnails again would
    // report it again, so silence shows they were left alone.
    EXPECT_TRUE(m_messages.Texts().empty()) << "the thumbnails were made again";
    EXPECT_EQ(m_list.Images().at(static_cast<std::size_t>(ImageOf(hippos))).cacheKey(), hipposImage);
}

TEST_F(ObjektListeTest, RefreshWithAnotherPictureMakesEveryThumbnailAnew) {
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    // Klein.png and hippos.jpg; Wolf and the Bauplan have none. Removing the first image moves the
    // other one down, so the entries and rows of all objects have to take the new indices.
    ASSERT_EQ(m_list.Images().size(), 2u);

    VitrinoObject changed = rotkaeppchen;
    changed.SetPicture("");
    changed.Anzahl = 1;
    ASSERT_TRUE(changed.Save());
    m_list.RefreshObject(changed);

    EXPECT_EQ(m_list.GetItemText(0, 0), W("Rotkäppchen (1)"));
    EXPECT_EQ(ImageOf(rotkaeppchen), -1);
    EXPECT_EQ(m_list.Images().size(), 1u);
    EXPECT_EQ(PictureArea(ThumbnailOf(jaeger)), QRect(0, 4, 32, 24));
    ExpectRowImagesFollowEntries();

    changed.SetPicture("fehlt.jpg");
    ASSERT_TRUE(changed.Save());
    m_list.RefreshObject(changed);
    // The earlier steps reported nothing, so the failed picture is reported once by the refresh
    // itself.
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{LoadFailure("fehlt.jpg")});
    ExpectRowImagesFollowEntries();
}

TEST_F(ObjektListeTest, RefreshAddsTheRowOfANewObject) {
    ASSERT_TRUE(m_list.FillByKind(ArtSerienDerKategorie, tiere.Nummer));
    // Added after the fill, so the list does not know it yet and the refresh finds no row to
    // update.
    const VitrinoObject neu =
        Add(TypSerie, "Neue Serie", tiere.Nummer, "klein.png", {.jahr = 2026, .anzahl = 1});
    m_messages.Clear();
    m_list.RefreshObject(neu);

    ASSERT_EQ(m_list.GetItemCount(), 3);
    EXPECT_EQ(m_list.GetItemData(2), neu.Nummer) << "a new row comes last, unsorted";
    EXPECT_EQ(Cells().back(),
              (std::vector<std::string>{"2026/01", "Neue Serie", "0", "0.00 EUR", "0.00 EUR", "0 von 0"}));
    // The 8 x 8 picture is centred in the report's 16 pixels: (16 - 8) / 2 = 4.
    EXPECT_EQ(PictureArea(ThumbnailOf(neu)), QRect(4, 4, 8, 8));
    EXPECT_EQ(m_messages.Texts(), std::vector<std::string>{LoadFailure("fehlt.jpg")})
        << "every thumbnail was made anew";
    ExpectRowImagesFollowEntries();
}

TEST_F(ObjektListeTest, RemoveTakesEntryAndRow) {
    ASSERT_TRUE(m_list.FillByKind(ArtExtras, hippos.Nummer));
    m_list.RemoveObject(zettel.Nummer);
    EXPECT_EQ(Cells(), Rows{{"Variante blau"}});
    CNameSatz entry;
    EXPECT_FALSE(m_list.GetEntry(zettel.Nummer, entry));

    m_list.RemoveObject(4711); // not shown: nothing happens
    EXPECT_EQ(m_list.GetItemCount(), 1);

    // The object was taken out of the list only, so a refresh treats it like a new one and appends
    // it, now behind the variant it stood before.
    m_list.RefreshObject(zettel);
    EXPECT_EQ(ItemData(), (std::vector<int>{variante.Nummer, zettel.Nummer}));
}

// A row without picture keeps the room of an image: texts line up, and in the icon view every text
// stands under the row of icons, whole.
TEST_F(ObjektListeTest, RowsWithoutPictureLineUpWithTheOthers) {
    // Rotkäppchen with a picture and Wolf without one are neighbours in the first row of icons,
    // which makes their rectangles comparable.
    ASSERT_TRUE(m_list.FillByKind(ArtSerienFiguren, hippos.Nummer));
    test::ShowAndSettle(m_list);
    auto* icons = m_list.findChild<QListView*>();
    ASSERT_NE(icons, nullptr);
    auto itemArea = [&](const VitrinoObject& object) {
        return icons->visualRect(icons->model()->index(m_list.FindItemByData(object.Nummer), 0));
    };
    EXPECT_EQ(itemArea(wolf).top(), itemArea(rotkaeppchen).top());
    EXPECT_GE(itemArea(wolf).height(), 32 + icons->fontMetrics().height())
        << "room for an icon above the text";
    // Measures the name alone; the text shown also ends in " (0)" and may need a second line for
    // it.
    EXPECT_GE(itemArea(rotkaeppchen).width(),
              icons->fontMetrics().horizontalAdvance(QStringLiteral("Rotkäppchen")))
        << "a name is not cut when it fits the cell";

    ASSERT_TRUE(m_list.FillByKind(ArtSerienDerKategorie, tiere.Nummer));
    auto imageArea = [&](const VitrinoObject& object) {
        const QModelIndex cell =
            m_list.findChild<QTreeView*>()->model()->index(m_list.FindItemByData(object.Nummer), 0);
        // An empty icon would not answer with 16 x 16, so a row without a picture must carry a
        // blank image of full size for its text to line up.
        return cell.data(Qt::DecorationRole).value<QIcon>().actualSize({16, 16});
    };
    EXPECT_EQ(imageArea(crocos), QSize(16, 16)) << "the missing picture";
    EXPECT_EQ(imageArea(hippos), QSize(16, 16));
}

TEST_F(ObjektListeTest, TheOverviewTemplateMakesObjectLists) {
    QWidget dialog;
    ASSERT_TRUE(BuildFromTemplate(&dialog, 132));
    // Both controls have to come out of the template as CObjektListe for DlgItem to return them as
    // that type.
    for (const int id : {1001, 1004}) {
        auto* list = DlgItem<CObjektListe>(&dialog, id);
        EXPECT_NE(list, nullptr) << id;
    }
}

} // namespace
} // namespace vitrino
