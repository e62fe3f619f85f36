/*
 * Chooses pictures whose folder and file names come from a table of names, and checks what ends up
 * in the object, on disk and in the messages. The fixture builds a base directory and a source
 * folder from the case's name. ChooseOnTheSheet then scripts the file chooser, presses the button
 * on a real CEditSheet and stores the sheet into a category. One parameterised test judges that
 * category, the other asks a ThumbnailList for pictures directly. A separate test outside the
 * fixture covers the two spellings of the reserved backup name.
 */
#include "controls/CImageControl.h"
#include "controls/CTextField.h"
#include "model/CObjektDatei.h"
#include "model/PictureName.h"
#include "model/VitrinoObject.h"
#include "support/GuiTestHelpers.h"
#include "support/NameCases.h"
#include "support/ScriptedFileChooser.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"
#include "views/Thumbnails.h"
#include "views/sheets/CEditSheet.h"
#include "views/sheets/SheetControls.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace vitrino::test {
namespace {

namespace fs = std::filesystem;

// The name of the table in the base directory, in the folder a picture is chosen from and in the
// picture's own name.
class PictureNamesTest : public ::testing::TestWithParam<NameCase> {
protected:
    // The members are complete when this body runs, so the base directory is already set; the
    // picture folder and the source folder must exist before a test writes into them or looks into
    // them.
    PictureNamesTest() {
        fs::create_directories(Base() / "bilder");
        fs::create_directories(Quelle());
        g_objektDatei.Reset();
    }
    ~PictureNamesTest() override { g_objektDatei.Reset(); }

    fs::path Base() const { return m_root.Path() / GetParam().name; }
    fs::path Quelle() const { return m_root.Path() / (GetParam().name + "-Quelle"); }
    std::string FileName() const { return GetParam().name + ".jpg"; }

    // A category's sheet with "Durchsuchen..." pressed and the file chosen; the category as the
    // confirmed sheet leaves it.
    VitrinoObject ChooseOnTheSheet(const fs::path& chosen) {
        // The answer is queued before the click, because the chooser asks for it while the click
        // is being handled.
        m_chooser.AnswerNext(QString::fromStdString(chosen.string()));
        VitrinoObject category;
        category.Typ = TypKategorie;
        // The old name makes a refusal visible: it must still be there after Store, whereas an
        // accepted choice replaces it.
        category.SetPicture("alt.jpg");
        CEditSheet sheet(category);
        sheet.show();
        QTest::mouseClick(DlgItem<QPushButton>(sheet.PicturePage(), kDurchsuchenButton), Qt::LeftButton);
        // Read while the sheet is alive; it is a local and its picture control goes with it on
        // return.
        m_shown = DlgItem<CImageControl>(sheet.PicturePage(), kBildImage)->HasPicture();
        sheet.Store(category);
        return category;
    }

    // Declared before m_base, whose initialiser calls Base() and so reads m_root. Members are
    // built in this order and destroyed in reverse, so the setting is undone before the directory
    // goes.
    TempDir m_root;
    ScopedBaseDirectory m_base{Base()};
    RecordingMessages m_messages;
    ScriptedFileChooser m_chooser;
    bool m_shown = false;
};

// A storable name arrives in the object as Cp1252 and the file is copied to "bilder" under its own
// name. Any other name leaves "alt.jpg" and an empty folder, and the one message quotes the name
// after a round trip through Cp1252, which puts "?" for the lost characters.
TEST_P(PictureNamesTest, TheSheetStoresTheNameOrRefusesIt) {
    ASSERT_TRUE(WritePicture(Quelle() / FileName()));
    const VitrinoObject category = ChooseOnTheSheet(Quelle() / FileName());
    if (GetParam().storable) {
        EXPECT_EQ(category.GetPicture(), Cp1252FromUtf8(FileName()));
        EXPECT_TRUE(fs::is_regular_file(Base() / "bilder" / FileName()));
        EXPECT_TRUE(m_shown);
        EXPECT_TRUE(m_messages.Texts().empty());
    } else {
        EXPECT_EQ(category.GetPicture(), "alt.jpg");
        EXPECT_TRUE(fs::is_empty(Base() / "bilder"));
        EXPECT_EQ(m_messages.Utf8Texts(),
                  std::vector<std::string>{"Der Dateiname „" + Utf8FromCp1252(Cp1252FromUtf8(FileName())) +
                                           "“ kann nicht als Bildname verwendet werden, weil er ein Zeichen "
                                           "enthält, das das Programm nicht speichern kann (hier als „?“ "
                                           "gezeigt). Bitte benennen Sie die Datei um."});
    }
}

TEST_P(PictureNamesTest, ThumbnailsFindThePictureAndNameAMissingOneReadably) {
    // A name that cannot be stored is replaced by "bild.jpg" here, so that such a case still tests
    // the base directory, which carries the difficult name in its path.
    const std::string stored = GetParam().storable ? Cp1252FromUtf8(FileName()) : "bild.jpg";
    ASSERT_TRUE(WritePicture(PicturePath(stored)));
    ThumbnailList thumbnails(16, 1.0);
    EXPECT_EQ(thumbnails.IndexOf(stored), 0);
    EXPECT_TRUE(m_messages.Texts().empty());

    // A missing file gives -1 and exactly one message with the full path. Texts() holds Cp1252, so
    // the expected path is converted as well.
    EXPECT_EQ(thumbnails.IndexOf("fehlt.jpg"), -1);
    EXPECT_EQ(m_messages.Texts(),
              std::vector<std::string>{"Fehler beim Laden des Bildes\n" +
                                       Cp1252FromUtf8((Base() / "bilder/fehlt.jpg").string())});
}

INSTANTIATE_TEST_SUITE_P(Names, PictureNamesTest, ::testing::ValuesIn(kNameCases), NameCaseLabel);

// The backup's data file name, in any case, is no picture name: a backup would put the picture over it.
TEST(PictureNamedLikeTheBackup, IsRefusedWhenChosen) {
    for (const char* name : {"vitrino.dat", "VITRINO.DAT"}) {
        SCOPED_TRACE(name);
        TempDir folder;
        ScopedBaseDirectory base(folder.Path());
        RecordingMessages messages;
        ScriptedFileChooser chooser;
        // A single byte is no picture, yet the only message expected further down is the one about
        // the name.
        test::WriteAllBytes(folder.File(name), {'x'});
        chooser.AnswerNext(QString::fromStdString(folder.File(name)));
        VitrinoObject category;
        category.Typ = TypKategorie;
        CEditSheet sheet(category);
        sheet.show();
        QTest::mouseClick(DlgItem<QPushButton>(sheet.PicturePage(), kDurchsuchenButton), Qt::LeftButton);
        sheet.Store(category);
        EXPECT_EQ(category.GetPicture(), "");
        EXPECT_FALSE(fs::exists(folder.Path() / "bilder" / name));
        EXPECT_EQ(messages.Utf8Texts(),
                  std::vector<std::string>{std::string("Der Dateiname „") + name +
                                           "“ kann nicht als Bildname verwendet werden, weil die "
                                           "Datensicherung ihre Daten unter diesem Namen ablegt. Bitte "
                                           "benennen Sie die Datei um."});
    }
}

} // namespace
} // namespace vitrino::test
