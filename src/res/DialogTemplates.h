#pragma once

#include <span>
#include <string>

namespace vitrino {

// What a template control becomes. The first group are the plain controls of a dialog; the second the
// program's own display controls, which the views attach by id.
enum class ControlKind {
    Label,       // static text, left aligned
    Frame,       // group box with a title
    Line,        // horizontal separator line
    Edit,        // one-line edit
    NumberEdit,  // one-line edit that takes digits only
    MultiEdit,   // multi-line edit
    ComboList,   // drop-down list (not editable)
    ComboEdit,   // editable combo box
    Spin,        // up-down buttons attached to the edit placed just before it in the table
    Button,      // push button
    DefaultButton,
    CheckBox,
    Progress,    // progress bar
    ObjectList,  // CObjektListe
    ReportList,  // CReportListCtrl
    CaptionBar,  // CCaptionBar
    ImageControl, // CImageControl
    MarkupText,  // CMarkupTextControl
    TextField,   // CTextField
    PieChart,    // CPieChart
    GroupList,   // CGroupListCtrl
    TotalsBar,   // CTotalsBar
};

// One control of a template: rectangle in dialog units (x, y, width, height), text in UTF-8 as written
// in the sources.
struct DialogControl {
    int id; // 0: a label nobody addresses
    ControlKind kind;
    const char* text;
    int x, y, cx, cy;
    bool hidden = false;
    int maxLength = 0; // edits: most characters the user may type, 0 = no limit
};

// A dialog template: its id, caption, client size in dialog units, and controls in tab order.
struct DialogTemplate {
    int id;
    const char* caption;
    int cx, cy;
    std::span<const DialogControl> controls;
};

const DialogTemplate* FindDialogTemplate(int id);
std::span<const DialogTemplate> DialogTemplates();

// A control's or a template's text in Windows-1252.
std::string TemplateText(const char* utf8);

} // namespace vitrino
