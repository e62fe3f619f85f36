/*
 * Builds dialog pages from their templates into plain widgets and inspects the widgets that come
 * out. One test runs once for each listed template and checks size and layout, so a new page is
 * covered as soon as its template joins the list of values. The other looks up single controls by
 * id and checks their limits and kinds. The pages are never shown, so positions and hidden state
 * come from the build alone.
 */
#include "res/DialogTemplates.h"
#include "views/DialogBuilder.h"
#include "views/sheets/SheetControls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace vitrino {
namespace {

class SheetTemplate : public ::testing::TestWithParam<int> {};

// Every page fills the sheet's page area and shows each control whole: inside the page, apart from
// the others, and wide and high enough for its text.
TEST_P(SheetTemplate, ShowsEveryControlWhole) {
    const DialogTemplate* found = FindDialogTemplate(GetParam());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cx, 289);
    EXPECT_EQ(found->cy, 181);

    QWidget page;
    BuildFromTemplate(&page, *found);
    // Taken after the build, so it is the size the build left the page with.
    const QRect area(QPoint(0, 0), page.size());
    QList<QWidget*> shown;
    // Only direct children count: inner parts, such as the line edit in a spin box, have positions
    // relative to their own parent. isHidden() is true here only for controls hidden on purpose,
    // while isVisible() would be false for all of them on a page that is not shown.
    for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            shown << control;
    for (QWidget* control : shown) {
        const std::string name =
            std::string(control->metaObject()->className()) + " " + std::to_string(ControlId(control));
        EXPECT_TRUE(area.contains(control->geometry())) << name;
        // Controls that merely touch do not intersect. The control itself is left out because its
        // rectangle would intersect itself.
        for (QWidget* other : shown)
            EXPECT_TRUE(other == control || !other->geometry().intersects(control->geometry()))
                << name << " overlaps " << other->metaObject()->className();
        const bool hasText = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control);
        if (hasText) {
            EXPECT_GE(control->width(), control->sizeHint().width()) << name << " is clipped";
            EXPECT_GE(control->height(), control->fontMetrics().height()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SheetTemplate,
                         ::testing::Values(kFigurNameTemplate, kFigurBildTemplate, kSerienNameTemplate,
                                           kKategorieNameTemplate));

// The fields the pages read: kinds, lengths and the spin boxes found by both ids.
TEST(SheetTemplates, FieldsHaveTheirKindsAndLengths) {
    QWidget figure;
    BuildFromTemplate(&figure, kFigurNameTemplate);
    EXPECT_EQ(DlgItem<QLineEdit>(&figure, kNameEdit)->maxLength(), 39);
    EXPECT_EQ(DlgItem<QLineEdit>(&figure, kZubehoerEdit)->maxLength(), 59);
    EXPECT_EQ(DlgItem<QLineEdit>(&figure, kNotizEdit)->maxLength(), 99);
    EXPECT_FALSE(DlgItem<QComboBox>(&figure, kFigurenTypCombo)->isEditable());
    EXPECT_FALSE(DlgItem<QComboBox>(&figure, kSerieCombo)->isEditable());
    // Compares pointers: both ids must lead to the same widget. 1015 belongs to a different spin
    // box on the series page below.
    EXPECT_EQ(GetDlgItem(&figure, 1015), DlgItem<QSpinBox>(&figure, kAnzahlSpin));

    QWidget series;
    BuildFromTemplate(&series, kSerienNameTemplate);
    EXPECT_EQ(GetDlgItem(&series, 1015), DlgItem<QSpinBox>(&series, kJahrSpin));
    EXPECT_EQ(GetDlgItem(&series, 1018), DlgItem<QSpinBox>(&series, kSerienNummerSpin));
    EXPECT_FALSE(DlgItem<QComboBox>(&series, kKategorieCombo)->isEditable());
    EXPECT_EQ(DlgItem<QLineEdit>(&series, kNotizEdit)->maxLength(), 99);
}

} // namespace
} // namespace vitrino
