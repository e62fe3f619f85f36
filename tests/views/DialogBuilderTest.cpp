/*
 * Checks how a dialog template becomes Qt widgets: the conversion of dialog units to pixels, the
 * placing of the controls and the lookup by ID. The tests build into a plain QWidget, either from
 * one of the program's templates by its number or from a small table of their own, and then fetch
 * the controls by ID and type.
 */
#include "views/DialogBuilder.h"

#include "controls/CCaptionBar.h"
#include "res/DialogTemplates.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

TEST(DialogUnits, ConvertWithTheFontsBaseUnits) {
    const QSize base{6, 13}; // the classic 8-point dialog font
    // Four horizontal units make one base width and eight vertical units one base height, so this
    // rectangle comes out as the base itself.
    EXPECT_EQ(DialogUnitsToPixels({0, 0, 4, 8}, base), QRect(0, 0, 6, 13));
    // Right and bottom edges are converted, not the sizes, so neighbours never overlap by rounding.
    EXPECT_EQ(DialogUnitsToPixels({5, 17, 75, 199}, base), QRect(8, 28, 112, 323));
}

TEST(DialogBuilder, PlacesEveryControlAndFindsItById) {
    QWidget dialog;
    ASSERT_TRUE(BuildFromTemplate(&dialog, 143));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Neue Serien"));
    auto* text = DlgItem<QLabel>(&dialog, 1021);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Suche nach neuen Serien"));
    ASSERT_NE(DlgItem<QProgressBar>(&dialog, 1031), nullptr);
    auto* ok = DlgItem<QPushButton>(&dialog, 1);
    ASSERT_NE(ok, nullptr);
    // The dialog is not shown, so isVisible() would be false for each control; isHidden() tells
    // that this button was hidden on purpose.
    EXPECT_TRUE(ok->isHidden());
    EXPECT_EQ(GetDlgItem(&dialog, 4711), nullptr);

    const QRect bar = DlgItem<QProgressBar>(&dialog, 1031)->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialog.size()).contains(bar)) << "a control lies outside its dialog";
}

TEST(DialogBuilder, UnknownTemplateBuildsNothing) {
    QWidget dialog;
    EXPECT_FALSE(BuildFromTemplate(&dialog, 4711));
    EXPECT_TRUE(dialog.children().isEmpty());
}

TEST(DialogBuilder, NumberEditWithSpinBecomesOneSpinBoxFoundByBothIds) {
    static constexpr DialogControl controls[] = {
        {0, ControlKind::Label, "&Jahr:", 5, 5, 40, 8},
        {1019, ControlKind::NumberEdit, "", 50, 5, 40, 12},
        {1015, ControlKind::Spin, "", 90, 5, 10, 12},
        {1008, ControlKind::Edit, "", 50, 20, 50, 12, false, 39},
    };
    QWidget dialog;
    BuildFromTemplate(&dialog, DialogTemplate{9999, "Test", 120, 40, controls});
    auto* spin = DlgItem<QSpinBox>(&dialog, 1019);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(GetDlgItem(&dialog, 1015), spin);
    // The mnemonic in "&Jahr:" needs a buddy to send the focus to, and that must be the merged
    // spin box.
    EXPECT_EQ(dialog.findChildren<QLabel*>().front()->buddy(), spin);
    EXPECT_EQ(DlgItem<QLineEdit>(&dialog, 1008)->maxLength(), 39);
    // Tab order follows the table: the spin box comes before the edit below it.
    EXPECT_EQ(spin->nextInFocusChain()->parentWidget() == spin ? spin->nextInFocusChain()->nextInFocusChain()
                                                               : spin->nextInFocusChain(),
              GetDlgItem(&dialog, 1008));
}

TEST(DialogBuilder, CaptionBarGetsItsTemplateText) {
    QWidget dialog;
    ASSERT_TRUE(BuildFromTemplate(&dialog, 132));
    auto* caption = DlgItem<CCaptionBar>(&dialog, 1021);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->WindowText(), " Kategorien");
}

} // namespace
} // namespace vitrino
