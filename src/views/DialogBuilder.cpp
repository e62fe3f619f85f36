/*
 * Builds Qt widgets from dialog templates and lets other code find them by numeric control id.
 * BuildFromTemplate measures the dialog's font, then creates, tags and places the controls in
 * template order. That order carries meaning: a label with a mnemonic serves the control after it,
 * and a spin directly behind a number edit merges with it. GetDlgItem and ControlId read the tags
 * back, so no separate table of controls is kept.
 */
#include "DialogBuilder.h"

#include "CObjektListe.h"
#include "NumberSpinBox.h"
#include "controls/CCaptionBar.h"
#include "controls/CGroupListCtrl.h"
#include "controls/CImageControl.h"
#include "controls/CMarkupTextControl.h"
#include "controls/CPieChart.h"
#include "controls/CReportListCtrl.h"
#include "controls/CTextField.h"
#include "controls/CTotalsBar.h"
#include "qt/QtText.h"
#include "res/DialogTemplates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace vitrino {
namespace {

// The ids live as dynamic properties on the widgets themselves and vanish with them.
constexpr const char* kControlIdProperty = "vitrinoControlId";
constexpr const char* kAliasIdProperty = "vitrinoAliasId";

QString TextOf(const DialogControl& control) {
    return ToQString(TemplateText(control.text));
}

// Creates the control as a child of the dialog, which thereby owns it. Id, place and visibility
// are left to the caller.
QWidget* CreateControl(const DialogControl& control, QWidget* dialog) {
    switch (control.kind) {
    case ControlKind::Label: return new QLabel(TextOf(control), dialog);
    case ControlKind::Frame: return new QGroupBox(TextOf(control), dialog);
    case ControlKind::Line: {
        auto* line = new QFrame(dialog);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case ControlKind::Edit:
    case ControlKind::NumberEdit: {
        auto* edit = new QLineEdit(dialog);
        if (control.maxLength > 0)
            edit->setMaxLength(control.maxLength);
        // The edit owns its validator. The range is the one MergeIntoSpinBox gives its spin box,
        // so a number edit accepts the same values with or without a spin.
        if (control.kind == ControlKind::NumberEdit)
            edit->setValidator(new QIntValidator(0, 999999999, edit));
        return edit;
    }
    case ControlKind::MultiEdit: return new QPlainTextEdit(dialog);
    case ControlKind::ComboList:
    case ControlKind::ComboEdit: {
        auto* combo = new QComboBox(dialog);
        combo->setEditable(control.kind == ControlKind::ComboEdit);
        return combo;
    }
    case ControlKind::Spin: return new QSpinBox(dialog);
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(TextOf(control), dialog);
        button->setDefault(control.kind == ControlKind::DefaultButton);
        // Qt makes push buttons in a QDialog auto-default, so a focused one would take over the
        // Enter key; switching that off leaves Enter to the template's default button.
        button->setAutoDefault(control.kind == ControlKind::DefaultButton);
        return button;
    }
    case ControlKind::CheckBox: return new QCheckBox(TextOf(control), dialog);
    case ControlKind::Progress: {
        auto* bar = new QProgressBar(dialog);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::ObjectList: return new CObjektListe(dialog);
    case ControlKind::ReportList: return new CReportListCtrl(dialog);
    case ControlKind::CaptionBar: {
        auto* bar = new CCaptionBar(dialog);
        bar->SetWindowText(TemplateText(control.text));
        return bar;
    }
    case ControlKind::ImageControl: return new CImageControl(dialog);
    case ControlKind::MarkupText: return new CMarkupTextControl(dialog);
    case ControlKind::TextField: return new CTextField(dialog);
    case ControlKind::PieChart: return new CPieChart(dialog);
    case ControlKind::GroupList: return new CGroupListCtrl(dialog);
    case ControlKind::TotalsBar: return new CTotalsBar(dialog);
    }
    // A kind that no case handles still gives a plain widget, so the caller can tag and place the
    // result without a null check.
    return new QWidget(dialog);
}

// A spin box takes the place of the numbers-only edit before it and of its spin.
void MergeIntoSpinBox(QWidget* dialog, QWidget* edit, const DialogControl& editControl,
                      const DialogControl& spinControl, const QSize& baseUnits) {
    auto* spin = new NumberSpinBox(dialog);
    spin->setRange(0, 999999999);
    spin->setProperty(kControlIdProperty, editControl.id);
    // GetDlgItem finds the box under the edit's id and the spin's id alike, while ControlId
    // reports the edit's.
    spin->setProperty(kAliasIdProperty, spinControl.id);
    const QRect editRect{editControl.x, editControl.y, editControl.cx, editControl.cy};
    const QRect spinRect{spinControl.x, spinControl.y, spinControl.cx, spinControl.cy};
    // The box covers both places: an edit at x 10 of width 40 and a spin at x 50 of width 10 give
    // x 10 and width 50.
    spin->setGeometry(DialogUnitsToPixels(editRect.united(spinRect), baseUnits));
    spin->setHidden(editControl.hidden);
    // Labels already tied to the edit must be moved to the box while the edit still exists, or
    // their mnemonics would lead nowhere.
    for (QLabel* label : dialog->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == edit)
            label->setBuddy(spin);
    delete edit;
}

} // namespace

// Gives the average letter width, rounded, and the font height. Dividing the 52 letters' width by
// 26 yields twice the average, and adding 1 before halving rounds it: 390 pixels give 15, then 16
// / 2 = 8.
QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int width = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {width, metrics.height()};
}

// A horizontal unit is a quarter of the base width, a vertical one an eighth of the base height.
// The far edges are converted instead of the sizes, so that neighbours meet: at base width 7, left
// 3 and width 3 run from 5 to 11, and a control starting at unit 6 also begins at 11.
QRect DialogUnitsToPixels(const QRect& units, const QSize& baseUnits) {
    const auto x = [&](int value) { return static_cast<int>(std::lround(value * baseUnits.width() / 4.0)); };
    const auto y = [&](int value) { return static_cast<int>(std::lround(value * baseUnits.height() / 8.0)); };
    const int left = x(units.left());
    const int top = y(units.top());
    return {left, top, x(units.left() + units.width()) - left, y(units.top() + units.height()) - top};
}

bool BuildFromTemplate(QWidget* dialog, int templateId) {
    // An unknown id returns before the dialog is touched.
    const DialogTemplate* found = FindDialogTemplate(templateId);
    if (!found)
        return false;
    BuildFromTemplate(dialog, *found);
    return true;
}

void BuildFromTemplate(QWidget* dialog, const DialogTemplate& dialogTemplate) {
    const QSize baseUnits = DialogBaseUnits(dialog->font());
    // A template without a caption leaves the window title as it is.
    if (dialogTemplate.caption && *dialogTemplate.caption)
        dialog->setWindowTitle(ToQString(TemplateText(dialogTemplate.caption)));
    // Only the size is taken over; where the dialog appears is not decided here.
    dialog->resize(DialogUnitsToPixels({0, 0, dialogTemplate.cx, dialogTemplate.cy}, baseUnits).size());

    QLabel* pendingBuddy = nullptr;
    QWidget* previous = nullptr;
    const DialogControl* previousControl = nullptr;
    for (const DialogControl& control : dialogTemplate.controls) {
        // A spin that does not directly follow a number edit is created as a QSpinBox of its own.
        if (control.kind == ControlKind::Spin && previousControl &&
            previousControl->kind == ControlKind::NumberEdit) {
            MergeIntoSpinBox(dialog, previous, *previousControl, control, baseUnits);
            // The merge has deleted the edit, so the pointer to it must not survive into the next
            // round.
            previous = nullptr;
            previousControl = nullptr;
            continue;
        }
        QWidget* widget = CreateControl(control, dialog);
        widget->setProperty(kControlIdProperty, control.id);
        widget->setGeometry(DialogUnitsToPixels({control.x, control.y, control.cx, control.cy}, baseUnits));
        widget->setHidden(control.hidden);
        // The waiting label is served before the new widget is examined, so a label cannot become
        // its own buddy. Each label waits for one control only.
        if (pendingBuddy) {
            pendingBuddy->setBuddy(widget);
            pendingBuddy = nullptr;
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().contains(u'&'))
            pendingBuddy = label;
        previous = widget;
        previousControl = &control;
    }
}

// Searches direct children only and returns the first match. Id 0 is refused up front because a
// missing property also reads as 0, so a widget without an alias would match.
QWidget* GetDlgItem(const QWidget* dialog, int controlId) {
    if (!dialog || controlId == 0)
        return nullptr;
    for (QObject* child : dialog->children()) {
        if (!child->isWidgetType())
            continue;
        if (child->property(kControlIdProperty).toInt() == controlId ||
            child->property(kAliasIdProperty).toInt() == controlId)
            return static_cast<QWidget*>(child);
    }
    return nullptr;
}

// Gives 0 for null and for widgets not made from a template, which CViewDlg::RecordLayout uses to
// pass over them.
int ControlId(const QWidget* control) {
    return control ? control->property(kControlIdProperty).toInt() : 0;
}

} // namespace vitrino
