#pragma once

#include "CommandTarget.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

class QMenu;

namespace vitrino {

class CObjektListe;
class IconSizeChoice;

// What a view is built from: its dialog template, menu, toolbar and the toolbar's bitmap (0: none /
// the toolbar's own).
struct ViewResources {
    int templateId = 0;
    int menuId = 0;
    int toolbarId = 0;
    int toolbarBitmapId = 0;
};

// The views the main frame shows, by the number their title string follows (1024 + number); None
// before the first view and after the last is closed.
enum class ViewNumber { None = 0, Hauptmenue = 1, Admin = 2, Serie = 3, Listen = 4, Statistik = 5 };

// What a view asks of the window that hosts it (the main frame).
class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual bool SetView(ViewNumber view, int objectNummer) = 0;
    // Runs the command later through the whole route, like a command posted to the window.
    virtual void PostCommand(int commandId) = 0;
    // A context menu from a menu resource whose commands take the route and whose items are updated
    // before it opens.
    virtual QMenu* CreateCommandMenu(int menuId, QWidget* parent) = 0;
    // The view's selection or mode changed: menu items and toolbar buttons are updated soon.
    virtual void RequestCommandUpdate() = 0;
};

// The base of the five views: a child window built from its dialog template, white paper with dark
// texts whatever the desktop's theme (its controls take that palette), whose controls keep their
// relative position and size when it is resized. Caption bars keep their height; the rest of the
// height is shared in proportion, so nothing opens a gap under a caption bar.
class CViewDlg : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    static constexpr int kMaxDropDowns = 10;
    static constexpr int kMaxLayoutEntries = 200; // entry 0 is the view itself

    CViewDlg(const ViewResources& resources, ViewHost& host);
    ~CViewDlg() override;

    const ViewResources& Resources() const { return m_resources; }

    // Builds the controls from the template and records the layout table; then the view's own
    // initialisation. False when the template is unknown.
    bool Create(QWidget* parent);

    // Pairs a toolbar command with a popup menu (0: the view handles the arrow itself); false when
    // all places are taken.
    bool RegisterDropDown(int commandId, int popupMenuId);
    struct DropDown {
        int commandId = 0; // 0: free
        int popupMenuId = 0;
    };
    const std::array<DropDown, kMaxDropDowns>& DropDowns() const { return m_dropDowns; }

    // The series view is asked to show another object (a series or a figure) and refresh completely.
    virtual void ShowObject(int /*objectNummer*/) {}
    // Called once the view is shown and titled.
    virtual void OnViewActivated() {}
    // The arrow of a drop-down button without a popup menu was pressed.
    virtual void OnToolbarDropDown(int /*commandId*/, const QPoint& /*globalBottomLeft*/) {}
    // The view's window is about to be destroyed (a switch to another view, or the program's end).
    virtual void OnDestroy() {}
    // Objects of the collection changed under the view (a step taken back or done again): show them
    // as they are now.
    virtual void ShowChangedObjects(const std::vector<std::int32_t>& /*nummern*/) {}

    QWidget* GetDlgItem(int controlId) const;

protected:
    virtual bool OnInitDialog() { return true; }
    ViewHost& Host() const { return m_host; }
    // The lists show their icons at the stored icon size, which the menu's "Symbolgröße" items and
    // Ctrl + wheel over an icon list change for all of them.
    void UseIconSizes(std::initializer_list<CObjektListe*> lists);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct LayoutEntry {
        int controlId = 0;
        QRect rect;
        // Combo boxes keep their height (that of their drop-down list) at the top of their place.
        enum class Height { Scaled, KeptAtTop } height = Height::Scaled;
        QWidget* control = nullptr;
    };
    void RecordLayout();
    // The view's y for a y of the recorded layout: rows of a caption bar keep their height, the other
    // rows share what is left in proportion.
    int MapY(int recordedY, double flexibleScale) const;

    ViewResources m_resources;
    ViewHost& m_host;
    std::array<DropDown, kMaxDropDowns> m_dropDowns{};
    std::vector<LayoutEntry> m_layout; // entry 0: template id and the view's own rectangle
    struct Rows {
        int begin = 0; // first row
        int end = 0;   // one past the last
    };
    std::vector<Rows> m_keptRows; // the rows covered by a caption bar, sorted and merged
    std::unique_ptr<IconSizeChoice> m_iconSizes;
};

} // namespace vitrino
