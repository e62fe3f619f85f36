#pragma once

#include <QToolBar>

#include <array>
#include <string>

class QMainWindow;
class QMenu;

namespace vitrino {

class DropDownToolButton;

// The toolbar a view brings along, built from a toolbar resource: one button per command with its
// 22 × 20 image and the text after the line feed of the command's string; all buttons equally wide
// within a range that depends on the screen width. Up to 10 buttons may have a drop-down arrow.
class CViewToolBar : public QToolBar {
    Q_OBJECT

public:
    static constexpr int kMaxDropDowns = 10;

    explicit CViewToolBar(QWidget* parent = nullptr);

    // Builds the buttons of toolbar `toolbarId` with the images of bitmap `bitmapId` (0: the
    // toolbar's own) and adds the bar to the top of the main window (none: stays unattached).
    bool CreateViewToolbar(QMainWindow* mainWindow, int toolbarId, int bitmapId);
    // Gives a button a drop-down arrow: with a menu it opens below the button, without one the
    // owner gets dropDownRequested. False when all entries are used.
    bool AddDropDown(int commandId, QMenu* menu);
    bool ShowDropDown(int commandId);
    // Relabels a button (Windows-1252) and keeps all buttons equally wide.
    void SetButtonText(int commandId, const std::string& text);

    QAction* Action(int commandId) const;
    DropDownToolButton* Button(int commandId) const;
    int MaximumButtonWidth() const { return m_maximumButtonWidth; }

Q_SIGNALS:
    void commandTriggered(int commandId);
    // A drop-down arrow without a menu was pressed; the point is the button's bottom-left corner.
    void dropDownRequested(int commandId, const QPoint& globalBottomLeft);

private:
    struct DropDown {
        int commandId = 0; // 0: free
        QMenu* menu = nullptr;
    };

    void AddButton(int commandId, const QIcon& icon);
    void UpdateButtonWidths();

    std::array<DropDown, kMaxDropDowns> m_dropDowns{};
    int m_maximumButtonWidth = 50;
};

} // namespace vitrino
