#pragma once

#include <QToolButton>

namespace vitrino {

// A toolbar button that can show a drop-down arrow; a press on the arrow is reported instead of
// opening a menu, so the toolbar decides between a menu and its owner's own handling.
class DropDownToolButton final : public QToolButton {
    Q_OBJECT

public:
    explicit DropDownToolButton(QWidget* parent = nullptr);

    void SetDropDown(bool dropDown);
    bool HasDropDown() const { return popupMode() == QToolButton::MenuButtonPopup; }
    QRect ArrowRect() const;

Q_SIGNALS:
    void arrowPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMenu* m_arrowMenu; // never shown; its presence makes the style draw the arrow
};

} // namespace vitrino
