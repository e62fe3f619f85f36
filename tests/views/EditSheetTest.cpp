/*
 * Plays a user on the edit sheet for categories, series and figures, and checks the edited object,
 * the messages and the picture folder. There are two ways in: Open shows a sheet without blocking,
 * for tests of what the fields show and how they react, while EditAsUser runs the whole modal edit
 * and needs a script that closes the sheet. The fields reach the object only when the sheet is
 * confirmed, but a chosen picture is copied at once and stays even after a cancel. The fixtures
 * for choosing and removing pictures build on the same small collection.
 */
#include "controls/CImageControl.h"
#include "controls/CTextField.h"
#include "support/GuiTestHelpers.h"
#include "support/ObjectFileFixture.h"
#include "support/ScriptedFileChooser.h"
#include "text/TextCodec.h"
#include "views/DialogBuilder.h"
#include "views/sheets/CEditSheet.h"
#include "views/sheets/CSerienNamePage.h"
#include "views/sheets/SheetControls.h"
#include "views/sheets/SheetEditor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vitrino {
namespace {

namespace fs = std::filesystem;

// A data file with two categories, a series in each and a figure, and a "bilder" folder with the
// figure's picture.
class EditSheetTest : public test::ObjectFileTest {
protected:
    // Each parent is added before its children, because a child is given its parent's Nummer.
    // Categories and series are added in the order in which the combo boxes are later expected to
    // list them.
    EditSheetTest() {
        m_tiere = AddObject(TypKategorie, "Tiere");
        m_sport = AddObject(TypKategorie, "Sport");
        m_dschungel = AddObject(TypSerie, "Dschungel", m_tiere.Nummer);
        m_fussball = AddObject(TypSerie, "Fussball", m_sport.Nummer);
        m_fussball.Jahr = 1995;
        m_fussball.Anzahl = 3;
        m_fussball.SetText("mit Beipackzettel");
        m_tiger = AddObject(TypFigur, "Tiger", m_dschungel.Nummer);
        m_tiger.SetZubehoer("Schwert");
        m_tiger.SetText("selten");
        // The value is in cents: the figure page shows 1250 as "12.50 EUR".
        m_tiger.Wert = 1250;
        m_tiger.SerienFigur = 1;
        m_tiger.Anzahl = 2;
        m_tiger.SetPicture("tiger.jpg");
        fs::create_directories(Bilder());
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(test::WritePicture(Bilder() / "tiger.jpg"));
    }

    fs::path Bilder() const { return m_directory.Path() / "bilder"; }

    // Shows the sheet and makes it the active window, so that its fields take the focus.
    static std::unique_ptr<CEditSheet> Open(const VitrinoObject& object) {
        auto sheet = std::make_unique<CEditSheet>(object);
        sheet->show();
        sheet->activateWindow();
        // Activation is up to the window system and may take a while. Without the wait, checks of
        // the focus could run before the window has it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        return sheet;
    }

    // Runs VitrinoObject::Edit with the program's editor while the script plays the user on the sheet.
    static bool EditAsUser(VitrinoObject& object, const std::function<void(CEditSheet&)>& script) {
        // Has to live until Edit returns, since the sheet is open during that call.
        SheetEditor editor;
        // Edit does not return while the sheet is open, so the script is queued beforehand. The
        // timer fires once the sheet's own event loop runs, and by then the sheet is the active
        // modal widget.
        QTimer::singleShot(0, [&] {
            auto* sheet = qobject_cast<CEditSheet*>(QApplication::activeModalWidget());
            if (!sheet) {
                ADD_FAILURE() << "no sheet is open";
                return;
            }
            script(*sheet);
            // A sheet left open would keep Edit from returning and hang the test, so the failure
            // is recorded and the sheet is rejected to end its loop.
            if (sheet->isVisible()) {
                ADD_FAILURE() << "the sheet is still open";
                sheet->reject();
            }
        });
        return object.Edit();
    }

    // Looks for the button by its exact text and clicks the first match. If none matches, nothing
    // is clicked and the test is marked as failed.
    static void Press(QDialog& sheet, const QString& text) {
        for (QAbstractButton* button : sheet.findChild<QDialogButtonBox*>()->buttons())
            if (button->text() == text)
                return QTest::mouseClick(button, Qt::LeftButton);
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    // Selects the old content first, so that the typed text replaces it instead of being added to
    // it. selectAll belongs to the two field classes and not to QWidget, hence the casts; a widget
    // of another class just gets the keys. Sending keys instead of setting the value takes the
    // text through the field's own input handling, which the tests of limits and ranges depend on.
    static void Type(QWidget* field, const QString& text) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
        if (auto* spin = qobject_cast<QSpinBox*>(field))
            spin->selectAll();
        QTest::keyClicks(field, text);
    }

    // Searches the data page only; controls of the picture page are fetched directly with DlgItem.
    // A missing control is reported with its ID by EXPECT, as ASSERT cannot be used in a function
    // that returns a value.
    template <class Control> static Control* Field(CEditSheet& sheet, int id) {
        auto* control = DlgItem<Control>(sheet.DataPage(), id);
        EXPECT_NE(control, nullptr) << "no control " << id;
        return control;
    }

    static QStringList Items(const QComboBox* combo) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    VitrinoObject m_tiere, m_sport, m_dschungel, m_fussball, m_tiger;
};

TEST_F(EditSheetTest, EachKindOpensOnItsDataPageWithThePicturePageBeside) {
    struct Case {
        int typ;
        const char* caption;
        const char* dataPage;
    };
    // Figures and comics share one sheet, so they have the same caption and the same page. The
    // caption is "Figuren" while the tab says "Figur", which is why the two texts are kept apart
    // in the table.
    for (const Case& c : {Case{TypKategorie, "Kategorie", "Kategorie"}, Case{TypSerie, "Serie", "Serie"},
                          Case{TypFigur, "Figuren", "Figur"}, Case{TypComic, "Figuren", "Figur"}}) {
        VitrinoObject object;
        object.Typ = c.typ;
        CEditSheet sheet(object);
        EXPECT_EQ(sheet.windowTitle(), QString::fromUtf8(c.caption)) << c.typ;
        // Ends the test here if a page is missing, before the tabs are read by index.
        ASSERT_EQ(sheet.Pages()->count(), 2);
        EXPECT_EQ(sheet.Pages()->tabText(0), QString::fromUtf8(c.dataPage)) << c.typ;
        EXPECT_EQ(sheet.Pages()->tabText(1), QStringLiteral("Bild"));
        EXPECT_EQ(sheet.Pages()->currentWidget(), sheet.DataPage());
    }
}

TEST_F(EditSheetTest, SheetOpensOverTheActiveWindowWithTheFocusInTheFirstField) {
    QWidget view;
    view.show();
    view.activateWindow();
    // The plain window has to be active before the edit starts, because the sheet takes the window
    // that is active at that moment as its parent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    EXPECT_FALSE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        EXPECT_EQ(sheet.parentWidget(), &view);
        // focusWidget() names the child that holds the focus within the sheet, even if the sheet
        // is not the active window yet.
        EXPECT_EQ(sheet.focusWidget(), Field<QComboBox>(sheet, kFigurenTypCombo));
        Press(sheet, QStringLiteral("Abbrechen"));
    }));
}

TEST_F(EditSheetTest, ConfirmedCategoryTakesTheTextsCutToTheirFields) {
    // Both texts are longer than their fields: 45 characters against 39 for the name and 105
    // against 99 for the note. They are cut and not refused, so OK still succeeds.
    const QString longName(45, u'N');
    const QString longNote(105, u'n');
    ASSERT_TRUE(EditAsUser(m_tiere, [&](CEditSheet& sheet) {
        EXPECT_EQ(Field<QLineEdit>(sheet, kNameEdit)->text(), QStringLiteral("Tiere"));
        Type(Field<QLineEdit>(sheet, kNameEdit), longName);
        Type(Field<QLineEdit>(sheet, kNotizEdit), longNote);
        Press(sheet, QStringLiteral("OK"));
    }));
    EXPECT_EQ(m_tiere.GetName(), std::string(39, 'N'));
    EXPECT_EQ(m_tiere.GetText(), std::string(99, 'n'));
}

TEST_F(EditSheetTest, CancelledSheetLeavesTheObjectAsItWas) {
    // A copy taken before the edit, to compare with after the cancel.
    const VitrinoObject before = m_tiger;
    EXPECT_FALSE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        Type(Field<QLineEdit>(sheet, kNameEdit), QStringLiteral("Loewe"));
        Type(Field<QSpinBox>(sheet, kAnzahlSpin), QStringLiteral("7"));
        Press(sheet, QStringLiteral("Abbrechen"));
    }));
    EXPECT_EQ(m_tiger.GetName(), before.GetName());
    EXPECT_EQ(m_tiger.Anzahl, before.Anzahl);
}

TEST_F(EditSheetTest, SeriesPageShowsTheSeriesAndItsCategoryAmongAllCategories) {
    const auto sheet = Open(m_fussball);
    auto* categories = Field<QComboBox>(*sheet, kKategorieCombo);
    EXPECT_EQ(Items(categories), (QStringList{QStringLiteral("Tiere"), QStringLiteral("Sport")}));
    // Each entry carries the Nummer of its category, which ties the chosen text back to an object.
    EXPECT_EQ(categories->itemData(0).toInt(), m_tiere.Nummer);
    EXPECT_EQ(categories->itemData(1).toInt(), m_sport.Nummer);
    EXPECT_EQ(categories->currentText(), QStringLiteral("Sport"));
    EXPECT_EQ(Field<QLineEdit>(*sheet, kNameEdit)->text(), QStringLiteral("Fussball"));
    EXPECT_EQ(Field<QSpinBox>(*sheet, kJahrSpin)->text(), QStringLiteral("1995"));
    EXPECT_EQ(Field<QSpinBox>(*sheet, kSerienNummerSpin)->text(), QStringLiteral("3"));
    EXPECT_EQ(Field<QLineEdit>(*sheet, kNotizEdit)->text(), QStringLiteral("mit Beipackzettel"));
}

TEST_F(EditSheetTest, ConfirmedSeriesTakesCategoryYearAndNumber) {
    ASSERT_TRUE(EditAsUser(m_fussball, [&](CEditSheet& sheet) {
        // One step up leads from "Sport", the second entry, to "Tiere", the first.
        QTest::keyClick(Field<QComboBox>(sheet, kKategorieCombo), Qt::Key_Up);
        // 1970 is the lowest year and 1000 the highest series number that the page takes, so this
        // also checks that both limits belong to their ranges.
        Type(Field<QSpinBox>(sheet, kJahrSpin), QStringLiteral("1970"));
        Type(Field<QSpinBox>(sheet, kSerienNummerSpin), QStringLiteral("1000"));
        Press(sheet, QStringLiteral("OK"));
    }));
    EXPECT_EQ(m_fussball.Parent, m_tiere.Nummer);
    EXPECT_EQ(m_fussball.Jahr, 1970);
    EXPECT_EQ(m_fussball.Anzahl, 1000);
    EXPECT_EQ(m_fussball.GetName(), "Fussball");
    EXPECT_TRUE(m_messages.Texts().empty());
}

// A number the page cannot take is reported, and the sheet stays open on that field, even when OK
// is pressed on the picture page.
TEST_F(EditSheetTest, NumberOutOfItsRangeKeepsTheSheetOpenOnTheField) {
    struct Case {
        int typ;
        int field;
        const char* typed;
        const char* message;
    };
    // Each number lies one step outside its range: 1969 below 1970, 0 below 1 and 32768 above
    // 32767. The message names the field by its label and gives both limits.
    const Case cases[] = {
        {TypSerie, kJahrSpin, "1969",
         "Bitte geben Sie im Feld „Erscheinungsjahr“ eine ganze Zahl zwischen 1970 und 2100 ein."},
        {TypSerie, kSerienNummerSpin, "0",
         "Bitte geben Sie im Feld „Serie Nr.“ eine ganze Zahl zwischen 1 und 1000 ein."},
        {TypFigur, kAnzahlSpin, "32768",
         "Bitte geben Sie im Feld „Anzahl“ eine ganze Zahl zwischen 0 und 32767 ein."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_messages.Clear();
        // Each round opens a sheet of its own, so a number left over from one case cannot affect
        // the next. The case for the figure gets the tiger.
        const auto sheet = Open(c.typ == TypSerie ? m_fussball : m_tiger);
        auto* field = Field<QSpinBox>(*sheet, c.field);
        Type(field, QString::fromUtf8(c.typed));
        // Hides the field before OK is pressed, so the sheet has to switch back to the data page
        // before it can put the focus there.
        sheet->Pages()->setCurrentIndex(1);
        Press(*sheet, QStringLiteral("OK"));

        EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(sheet->isVisible());
        // Rejected is also what a QDialog returns before it has been closed, so this shows that OK
        // did not accept the sheet.
        EXPECT_EQ(sheet->result(), QDialog::Rejected);
        EXPECT_EQ(sheet->Pages()->currentWidget(), sheet->DataPage());
        EXPECT_TRUE(field->hasFocus());
        EXPECT_EQ(field->text(), QString::fromUtf8(c.typed)) << "the typed number is kept to be mended";
    }
}

// The year's arrows walk only through the years the page accepts.
TEST_F(EditSheetTest, YearArrowsStopAtTheYearsThePageAccepts) {
    // The limits are read from the page itself, so the spin box and the check on OK are held to
    // the same numbers.
    const NumberField& years = CSerienNamePage::kJahr;
    const auto sheet = Open(m_fussball);
    auto* year = Field<QSpinBox>(*sheet, kJahrSpin);
    EXPECT_EQ(year->minimum(), years.lowest);
    EXPECT_EQ(year->maximum(), years.highest);
    // Pairs each end of the range with the key that would lead out of it; the year must stay where
    // it is.
    for (const auto& [from, key] :
         {std::pair{years.lowest, Qt::Key_Down}, std::pair{years.highest, Qt::Key_Up}}) {
        year->setValue(from);
        year->setFocus();
        QTest::keyClick(year, key);
        EXPECT_EQ(year->text(), QString::number(from));
    }

    year->setValue(1995);
    Type(year, QStringLiteral("1969"));
    QTest::keyClick(year, Qt::Key_Up);
    // The typed 1969 counts as 1970, the lowest year, and the step adds one to that: 1971 and not
    // 1970.
    EXPECT_EQ(year->text(), QStringLiteral("1971")) << "a typed year below the range steps from its end";
}

// A year outside the range, stored or typed and confirmed with Enter, stays shown until the check
// on OK names it.
TEST_F(EditSheetTest, YearOutsideTheRangeIsKeptForTheMessage) {
    const std::string message =
        "Bitte geben Sie im Feld „Erscheinungsjahr“ eine ganze Zahl zwischen 1970 und 2100 ein.";
    // Has to be set before the sheet is opened, since the sheet reads the object then. The spin
    // box must show 1965 as stored, although a plain one would move it to 1970, the nearest year
    // in its range.
    m_fussball.Jahr = 1965;
    const auto stored = Open(m_fussball);
    EXPECT_EQ(Field<QSpinBox>(*stored, kJahrSpin)->text(), QStringLiteral("1965"));
    Press(*stored, QStringLiteral("OK"));
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{message});

    // Forgets the message of the first sheet, so that the one expected below can only come from
    // the second.
    m_messages.Clear();
    m_fussball.Jahr = 1995;
    const auto typed = Open(m_fussball);
    auto* year = Field<QSpinBox>(*typed, kJahrSpin);
    year->setFocus();
    Type(year, QStringLiteral("1969"));
    // Return confirms the sheet from within the field, so the same check runs without a click on
    // OK. A plain spin box would correct its text on this key, and the message would then have
    // nothing to name.
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{message});
    EXPECT_EQ(year->text(), QStringLiteral("1969"));
    EXPECT_TRUE(typed->isVisible());
}

// The series number's arrows stop at the numbers the page accepts, and a stored number outside them
// is shown as it is until the check on OK names it, never silently turned into the nearest one.
TEST_F(EditSheetTest, SeriesNumberSpinHoldsToTheNumbersThePageAccepts) {
    const NumberField& numbers = CSerienNamePage::kSerienNummer;
    const auto sheet = Open(m_fussball);
    auto* number = Field<QSpinBox>(*sheet, kSerienNummerSpin);
    EXPECT_EQ(number->minimum(), numbers.lowest);
    EXPECT_EQ(number->maximum(), numbers.highest);
    // Starts at the lower limit, so the step down would lead out of the range and must leave the
    // number alone.
    number->setValue(numbers.lowest);
    number->setFocus();
    QTest::keyClick(number, Qt::Key_Down);
    EXPECT_EQ(number->text(), QString::number(numbers.lowest));

    // 0 is just below the lowest number, 1. Moving it to 1 without a word would let OK store a
    // number that nobody had entered.
    m_fussball.Anzahl = 0;
    const auto stored = Open(m_fussball);
    EXPECT_EQ(Field<QSpinBox>(*stored, kSerienNummerSpin)->text(), QStringLiteral("0"));
    Press(*stored, QStringLiteral("OK"));
    EXPECT_EQ(m_messages.Utf8Texts(),
              std::vector<std::string>{
                  "Bitte geben Sie im Feld „Serie Nr.“ eine ganze Zahl zwischen 1 und 1000 ein."});
    EXPECT_TRUE(stored->isVisible());
}

TEST_F(EditSheetTest, LargestCountTheFieldStoresIsTaken) {
    ASSERT_TRUE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        // The upper limit of the count, one below the 32768 that is refused above.
        Type(Field<QSpinBox>(sheet, kAnzahlSpin), QStringLiteral("32767"));
        Press(sheet, QStringLiteral("OK"));
    }));
    EXPECT_EQ(m_tiger.Anzahl, 32767);
}

TEST_F(EditSheetTest, FigurePageShowsTheFigure) {
    const auto sheet = Open(m_tiger);
    auto* kinds = Field<QComboBox>(*sheet, kFigurenTypCombo);
    // Joined into one string, so that the number, the texts and the order of the kinds are
    // compared at once.
    EXPECT_EQ(Items(kinds).join(u'|'),
              QStringLiteral("Figur/Spielzeug|Beipackzettel|Aufbauanleitung|Variante|"
                             "Puzzel|Comic"));
    EXPECT_EQ(kinds->currentIndex(), 0);
    auto* series = Field<QComboBox>(*sheet, kSerieCombo);
    // The list holds the series of both categories, not just those beside the figure's own series,
    // so a figure can be moved to another category's series.
    EXPECT_EQ(Items(series), (QStringList{QStringLiteral("Dschungel"), QStringLiteral("Fussball")}));
    EXPECT_EQ(series->currentText(), QStringLiteral("Dschungel"));
    EXPECT_EQ(Field<QLineEdit>(*sheet, kNameEdit)->text(), QStringLiteral("Tiger"));
    EXPECT_EQ(Field<QLineEdit>(*sheet, kZubehoerEdit)->text(), QStringLiteral("Schwert"));
    // The stored 1250 cents appear with a point and the currency, whereas the tests below also
    // type values with a comma.
    EXPECT_EQ(Field<QLineEdit>(*sheet, kWertEdit)->text(), QStringLiteral("12.50 EUR"));
    EXPECT_TRUE(Field<QCheckBox>(*sheet, kSerienFigurCheck)->isChecked());
    EXPECT_EQ(Field<QLineEdit>(*sheet, kNotizEdit)->text(), QStringLiteral("selten"));
    EXPECT_EQ(Field<QSpinBox>(*sheet, kAnzahlSpin)->text(), QStringLiteral("2"));
}

TEST_F(EditSheetTest, ConfirmedFigureTakesEveryField) {
    ASSERT_TRUE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        QTest::keyClick(Field<QComboBox>(sheet, kFigurenTypCombo), Qt::Key_End); // "Comic"
        Type(Field<QLineEdit>(sheet, kNameEdit), QString(45, u'N'));
        Type(Field<QLineEdit>(sheet, kZubehoerEdit), QString(65, u'Z'));
        // One step down leads from "Dschungel" to "Fussball".
        QTest::keyClick(Field<QComboBox>(sheet, kSerieCombo), Qt::Key_Down);
        // The comma is taken as the decimal separator: "3,99" is stored as 399 cents.
        Type(Field<QLineEdit>(sheet, kWertEdit), QStringLiteral("3,99"));
        // The box starts checked, because SerienFigur is 1, so one click clears it and 0 is
        // stored.
        QTest::mouseClick(Field<QCheckBox>(sheet, kSerienFigurCheck), Qt::LeftButton);
        Type(Field<QLineEdit>(sheet, kNotizEdit), QString(105, u'n'));
        Type(Field<QSpinBox>(sheet, kAnzahlSpin), QStringLiteral("5"));
        Press(sheet, QStringLiteral("OK"));
    }));
    EXPECT_EQ(m_tiger.Typ, TypComic);
    EXPECT_EQ(m_tiger.GetName(), std::string(39, 'N'));
    // 65 characters were typed and the field keeps 59, a limit of its own beside the 39 of the
    // name and the 99 of the note.
    EXPECT_EQ(m_tiger.GetZubehoer(), std::string(59, 'Z'));
    EXPECT_EQ(m_tiger.Parent, m_fussball.Nummer);
    EXPECT_EQ(m_tiger.Wert, 399);
    EXPECT_EQ(m_tiger.SerienFigur, 0);
    EXPECT_EQ(m_tiger.GetText(), std::string(99, 'n'));
    EXPECT_EQ(m_tiger.Anzahl, 5);
    // The picture page was not touched, so confirming the other fields must not clear the picture.
    EXPECT_EQ(m_tiger.GetPicture(), "tiger.jpg");
}

// Leaving the value field shows at once what it will store; the focus goes where the user sent it.
TEST_F(EditSheetTest, ValueFieldShowsItsNormalFormOnLeaving) {
    const auto sheet = Open(m_tiger);
    auto* value = Field<QLineEdit>(*sheet, kWertEdit);
    // A single digit after the separator counts as tens of cents, so "12,5" becomes 12.50. The
    // first separator ends the euros and two digits after it are used: "1.234,56" becomes 1.23, as
    // the point does not group thousands. Text without a number gives zero.
    for (const auto& [typed, shown] :
         {std::pair{"12,5", "12.50 EUR"}, std::pair{"12.", "12.00 EUR"}, std::pair{".5", "0.05 EUR"},
          std::pair{"1.234,56", "1.23 EUR"}, std::pair{"abc", "0.00 EUR"}}) {
        value->setFocus();
        Type(value, QString::fromUtf8(typed));
        // Tab leaves the field, which triggers the rewriting. The check box is next in the tab
        // order and must keep the focus afterwards.
        QTest::keyClick(value, Qt::Key_Tab);
        EXPECT_EQ(value->text(), QString::fromUtf8(shown)) << typed;
        EXPECT_TRUE(Field<QCheckBox>(*sheet, kSerienFigurCheck)->hasFocus()) << typed;
    }
}

TEST_F(EditSheetTest, FigureOfAnUnknownSeriesShowsTheFirstSeriesAndMovesThere) {
    // No series has this number, so the combo box has no entry to select for it and falls back to
    // the first one. Pressing OK then stores that series, although the user chose nothing.
    m_tiger.Parent = 4711;
    ASSERT_TRUE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        EXPECT_EQ(Field<QComboBox>(sheet, kSerieCombo)->currentText(), QStringLiteral("Dschungel"));
        Press(sheet, QStringLiteral("OK"));
    }));
    EXPECT_EQ(m_tiger.Parent, m_dschungel.Nummer);
}

TEST_F(EditSheetTest, PicturePageShowsThePictureOnlyWhileOneIsSet) {
    VitrinoObject without = m_tiger;
    without.SetPicture("");
    VitrinoObject missingFile = m_tiger;
    missingFile.SetPicture("fehlt.jpg");
    struct Case {
        const VitrinoObject* object;
        bool picture;
        bool removable;
        const char* name;
    };
    // The picture needs a file that can be loaded, while the button needs only a name. A figure
    // whose file is missing therefore shows no picture, but its assignment can still be removed.
    for (const Case& c : {Case{&m_tiger, true, true, "tiger.jpg"}, Case{&without, false, false, ""},
                          Case{&missingFile, false, true, "fehlt.jpg"}}) {
        CEditSheet sheet(*c.object);
        QWidget* page = sheet.PicturePage();
        EXPECT_EQ(DlgItem<CImageControl>(page, kBildImage)->HasPicture(), c.picture) << c.name;
        EXPECT_EQ(DlgItem<QPushButton>(page, kBildLoeschenButton)->isEnabled(), c.removable) << c.name;
        EXPECT_EQ(DlgItem<CTextField>(page, kBildNameField)->WindowText(), c.name);
    }
}

// Pictures are chosen from a folder "quelle" beside "bilder".
class PictureChoiceTest : public EditSheetTest {
protected:
    // The base class has already created "bilder" with the tiger's picture, so only the source
    // folder is added here.
    PictureChoiceTest() { fs::create_directories(Quelle()); }

    fs::path Quelle() const { return m_directory.Path() / "quelle"; }

    // Opens the sheet, presses "Durchsuchen..." with the chooser answering the path, and confirms.
    VitrinoObject ChooseAndConfirm(const std::optional<fs::path>& chosen) {
        // The answer is queued before the sheet opens, because the chooser is asked in the middle
        // of the script. An empty optional stands for a choice that the user cancelled.
        if (chosen)
            m_chooser.AnswerNext(QString::fromStdString(chosen->string()));
        else
            m_chooser.AnswerNext(std::nullopt);
        // Works on a copy, so m_tiger keeps "tiger.jpg" and the method can be called again for the
        // next case. The sheet is confirmed even after a refused choice, so the returned name
        // shows what OK would store.
        VitrinoObject object = m_tiger;
        EXPECT_TRUE(EditAsUser(object, [&](CEditSheet& sheet) {
            sheet.Pages()->setCurrentIndex(1);
            QTest::mouseClick(DlgItem<QPushButton>(sheet.PicturePage(), kDurchsuchenButton), Qt::LeftButton);
            Press(sheet, QStringLiteral("OK"));
        }));
        return object;
    }

    test::ScriptedFileChooser m_chooser;
};

TEST_F(PictureChoiceTest, ChosenPictureIsCopiedIntoBilder) {
    const std::string name = std::string(26, 'p') + ".jpg"; // 30 characters with the ending
    ASSERT_TRUE(test::WritePicture(Quelle() / name));
    // Exactly at the limit: 26 letters and the 4 characters of ".jpg" make the 30 that are still
    // allowed.
    const VitrinoObject object = ChooseAndConfirm(Quelle() / name);
    EXPECT_EQ(object.GetPicture(), name);
    EXPECT_TRUE(fs::exists(Bilder() / name));
    EXPECT_TRUE(m_messages.Texts().empty());

    const FileRequest& request = m_chooser.Requests().at(0);
    EXPECT_EQ(request.kind, FileRequest::Kind::Open);
    EXPECT_EQ(request.filter, QStringLiteral("Bilddateien (*.jpg)"));
}

TEST_F(PictureChoiceTest, RefusedChoiceKeepsTheOldPicture) {
    struct Case {
        std::string name;
        std::string message;
    };
    // The first name has 27 + 4 = 31 characters, one too many. The other two are short enough but
    // contain a backslash and a line break, which Unix-like file systems allow in a file name and
    // a picture name may not have.
    const Case cases[] = {
        {std::string(27, 'p') + ".jpg",
         "Der Name der Datei enthält zuviele Zeichen. Der Dateiname darf maximal 30 Zeichen (inklusive "
         "Endung) enthalten."},
        {"a\\b.jpg", "Der Dateiname „a\\b.jpg“ kann nicht als Bildname verwendet werden, weil er einen "
                     "Schrägstrich, einen Doppelpunkt oder ein Steuerzeichen enthält. Bitte benennen Sie die "
                     "Datei um."},
        {"neue\nzeile.jpg",
         "Der Dateiname „neue\nzeile.jpg“ kann nicht als Bildname verwendet werden, weil er "
         "einen Schrägstrich, einen Doppelpunkt oder ein Steuerzeichen enthält. Bitte "
         "benennen Sie die Datei um."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.Clear();
        // The source file really exists, so the refusal can only be due to its name.
        ASSERT_TRUE(test::WritePicture(Quelle() / c.name));
        EXPECT_EQ(ChooseAndConfirm(Quelle() / c.name).GetPicture(), "tiger.jpg");
        // A refused name must be caught before the copy, or a file that no object refers to would
        // be left in "bilder".
        EXPECT_FALSE(fs::exists(Bilder() / c.name));
        EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{c.message});
    }
}

TEST_F(PictureChoiceTest, PictureAlreadyInBilderIsNotCopiedOntoItself) {
    ASSERT_TRUE(test::WritePicture(Bilder() / "loewe.jpg"));
    // The content is kept for comparison, because copying a file onto itself could leave it empty
    // while its name still looked right.
    const auto before = test::ReadAllBytes((Bilder() / "loewe.jpg").string());
    EXPECT_EQ(ChooseAndConfirm(Bilder() / "loewe.jpg").GetPicture(), "loewe.jpg");
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(test::ReadAllBytes((Bilder() / "loewe.jpg").string()), before);
}

TEST_F(PictureChoiceTest, FailedCopyIsReportedAndKeepsTheOldPicture) {
    // The folder has to go first, since a file cannot be created under the name of an existing
    // folder.
    fs::remove_all(Bilder());
    test::WriteAllBytes(Bilder().string(), {'x'}); // "bilder" is a file: nothing can go into it
    ASSERT_TRUE(test::WritePicture(Quelle() / "loewe.jpg"));
    // The new name is taken only after the copy has succeeded, so the object does not end up
    // naming a picture that is not there.
    EXPECT_EQ(ChooseAndConfirm(Quelle() / "loewe.jpg").GetPicture(), "tiger.jpg");
    EXPECT_EQ(m_messages.Utf8Texts(), std::vector<std::string>{"Fehler beim Kopieren der Datei"});
    EXPECT_EQ(m_messages.Styles().at(0).buttons, MessageButtons::Ok);
}

TEST_F(PictureChoiceTest, CancelledChoiceChangesNothing) {
    EXPECT_EQ(ChooseAndConfirm(std::nullopt).GetPicture(), "tiger.jpg");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(PictureChoiceTest, CopiedPictureStaysWhenTheSheetIsCancelled) {
    ASSERT_TRUE(test::WritePicture(Quelle() / "loewe.jpg"));
    m_chooser.AnswerNext(QString::fromStdString((Quelle() / "loewe.jpg").string()));
    EXPECT_FALSE(EditAsUser(m_tiger, [&](CEditSheet& sheet) {
        QTest::mouseClick(DlgItem<QPushButton>(sheet.PicturePage(), kDurchsuchenButton), Qt::LeftButton);
        // The page shows the new name at once, before the sheet is confirmed.
        EXPECT_EQ(DlgItem<CTextField>(sheet.PicturePage(), kBildNameField)->WindowText(), "loewe.jpg");
        Press(sheet, QStringLiteral("Abbrechen"));
    }));
    // Cancelling drops the new name but does not undo the copy: the file was written when it was
    // chosen, not on OK.
    EXPECT_EQ(m_tiger.GetPicture(), "tiger.jpg");
    EXPECT_TRUE(fs::exists(Bilder() / "loewe.jpg"));
}

class PictureRemovalTest : public EditSheetTest {
protected:
    // Presses "&Bild löschen" with the two questions answered, confirms, and returns the object.
    VitrinoObject RemoveAndConfirm(std::vector<int> answers) {
        // The answers are used up in the order of the questions: first whether to remove the
        // assignment, then whether to delete the file. They must be queued before the sheet opens.
        for (const int answer : answers)
            m_messages.AnswerNext(answer);
        // The copy lets each case start from a figure that still has its picture.
        VitrinoObject object = m_tiger;
        EXPECT_TRUE(EditAsUser(object, [&](CEditSheet& sheet) {
            QTest::mouseClick(DlgItem<QPushButton>(sheet.PicturePage(), kBildLoeschenButton), Qt::LeftButton);
            Press(sheet, QStringLiteral("OK"));
        }));
        return object;
    }
};

TEST_F(PictureRemovalTest, AsksTwiceAndDeletesTheFileOnlyWhenTold) {
    const std::string unassign = "Wollen Sie die Bildzuordnung zu dieser Figur aufheben?";
    const std::string deleteFile = "Soll die Bilddatei \"tiger.jpg\" von der Festplatte gelöscht werden?";
    struct Case {
        std::vector<int> answers;
        const char* picture;
        bool fileStays;
        std::vector<std::string> questions;
    };
    // No to the first question ends the matter, so the second is not asked. Yes and then No clears
    // the name and leaves the file; only two times Yes deletes it.
    const Case cases[] = {
        {{IDNO}, "tiger.jpg", true, {unassign}},
        {{IDYES, IDNO}, "", true, {unassign, deleteFile}},
        {{IDYES, IDYES}, "", false, {unassign, deleteFile}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answers.size() << " answers");
        m_messages.Clear();
        // Written anew in each round, so that no case depends on what an earlier one did to the
        // file.
        ASSERT_TRUE(test::WritePicture(Bilder() / "tiger.jpg"));
        EXPECT_EQ(RemoveAndConfirm(c.answers).GetPicture(), c.picture);
        EXPECT_EQ(fs::exists(Bilder() / "tiger.jpg"), c.fileStays);
        EXPECT_EQ(m_messages.Utf8Texts(), c.questions);
        for (const MessageStyle& style : m_messages.Styles()) {
            EXPECT_EQ(style.icon, MessageIcon::Question);
            EXPECT_EQ(style.buttons, MessageButtons::YesNo);
            // With No as the default, a hasty Enter neither removes the assignment nor deletes the
            // file.
            EXPECT_EQ(style.defaultAnswer, IDNO);
        }
    }
}

TEST_F(PictureRemovalTest, FileThatCannotBeDeletedIsReported) {
    // The file makes way for a folder of the same name. Because that folder is not empty, a plain
    // remove fails on it.
    fs::remove(Bilder() / "tiger.jpg");
    fs::create_directories(Bilder() / "tiger.jpg" / "inhalt"); // a folder with something in it
    // The assignment is cleared even though the deletion fails; the failure is only reported.
    EXPECT_EQ(RemoveAndConfirm({IDYES, IDYES}).GetPicture(), "");
    // The two questions come first in the list, so the report is the last entry.
    EXPECT_EQ(m_messages.Utf8Texts().back(), "Die Bilddatei „tiger.jpg“ konnte nicht gelöscht werden.");
}

TEST_F(PictureRemovalTest, PictureNameLeadingOutOfBilderIsNeitherShownNorDeleted) {
    // The file exists and holds a real picture, so if it is not shown, that is due to the path and
    // not to a missing file.
    ASSERT_TRUE(test::WritePicture(m_directory.Path() / "geheim.jpg"));
    m_tiger.SetPicture("../geheim.jpg");
    {
        CEditSheet sheet(m_tiger);
        EXPECT_FALSE(DlgItem<CImageControl>(sheet.PicturePage(), kBildImage)->HasPicture());
    }
    // The name is cleared as usual, and both questions are still asked. Only the deletion is
    // refused, since "../geheim.jpg" leads to the folder above "bilder".
    EXPECT_EQ(RemoveAndConfirm({IDYES, IDYES}).GetPicture(), "");
    EXPECT_TRUE(fs::exists(m_directory.Path() / "geheim.jpg"));
    EXPECT_EQ(
        m_messages.Utf8Texts().back(),
        "Die Bilddatei „../geheim.jpg“ liegt nicht im Ordner „bilder“ und wird deshalb nicht gelöscht.");
}

} // namespace
} // namespace vitrino
