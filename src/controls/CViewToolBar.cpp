/*
 * Builds a toolbar from a resource's list of commands and reports clicks by command id.
 * CreateViewToolbar works out the largest button width, adds a button or separator per entry and
 * then gives the buttons one common width. The command id is also the button's object name,
 * through which the later calls find it, so SetButtonText has an effect only once the button
 * exists. A press on a button's arrow goes to ShowDropDown, which runs the registered menu or asks
 * for one by signal.
 */
#include "CViewToolBar.h"

#include "DesignFonts.h"
#include "DropDownToolButton.h"
#include "ResourceImages.h"
#include "ViewToolbarLayout.h"
#include "qt/QtText.h"
#include "res/StringTable.h"
#include "res/ToolbarResources.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace vitrino {
namespace {

constexpr QSize kButtonImageSize(22, 20);

// The status-bar prompt: the part of the command's string before the first line feed.
QString CommandPrompt(int commandId) {
    const std::string text = LoadCommandString(commandId);
    // Without a line feed, find() returns npos and substr() keeps the whole string; "Open\nTip"
    // gives "Open".
    return ToQString(text.substr(0, text.find('\n')));
}

} // namespace

CViewToolBar::CViewToolBar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("ViewToolBar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(kButtonImageSize);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

bool CViewToolBar::CreateViewToolbar(QMainWindow* mainWindow, int toolbarId, int bitmapId) {
    const ToolbarResource* resource = FindToolbarResource(toolbarId);
    if (!resource)
        return false;

    const QScreen* screen = mainWindow ? mainWindow->screen() : QGuiApplication::primaryScreen();
    // Must be set before UpdateButtonWidths runs below, which uses it as the limit. Without a
    // screen the calculation gets no width at all instead of a zero.
    m_maximumButtonWidth =
        MaximumToolbarButtonWidth(screen ? std::optional<int>(screen->geometry().width()) : std::nullopt,
                                  CountToolbarEntries(resource->entries), DesignScale());

    const std::vector<QIcon> images = LoadIconStrip(bitmapId != 0 ? bitmapId : resource->ownBitmapId,
                                                    kButtonImageSize, QColor(255, 0, 255));
    // Counts buttons, not entries, because separators have no image in the strip: in button,
    // separator, button, the last one takes image 1.
    std::size_t image = 0;
    for (const int entry : resource->entries) {
        if (entry == kToolbarSeparator) {
            addSeparator();
            continue;
        }
        // A strip with too few images, or none, still yields all buttons; those left over get an
        // empty icon.
        AddButton(entry, image < images.size() ? images[image] : QIcon());
        ++image;
    }
    UpdateButtonWidths();
    if (mainWindow)
        mainWindow->addToolBar(Qt::TopToolBarArea, this);
    return true;
}

void CViewToolBar::AddButton(int commandId, const QIcon& icon) {
    auto* action = new QAction(icon, ToQString(ToolbarButtonText(commandId)), this);
    action->setData(commandId);
    action->setToolTip(action->text());
    action->setStatusTip(CommandPrompt(commandId));
    connect(action, &QAction::triggered, this, [this, commandId] { Q_EMIT commandTriggered(commandId); });

    auto* button = new DropDownToolButton(this);
    button->setDefaultAction(action);
    button->setToolButtonStyle(toolButtonStyle());
    button->setIconSize(kButtonImageSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    // The key that Button() searches for; changing it here breaks Action, AddDropDown,
    // ShowDropDown and SetButtonText.
    button->setObjectName(QString::number(commandId));
    connect(button, &DropDownToolButton::arrowPressed, this, [this, commandId] { ShowDropDown(commandId); });
    addWidget(button);
}

void CViewToolBar::UpdateButtonWidths() {
    const auto buttons = findChildren<DropDownToolButton*>();
    int widest = 0;
    for (DropDownToolButton* button : buttons) {
        // Lifts the fixed width left by an earlier pass; a new one is set once all buttons are
        // measured.
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        widest = std::max(widest, button->sizeHint().width());
    }
    const int width = UniformToolbarButtonWidth(widest, m_maximumButtonWidth);
    for (DropDownToolButton* button : buttons)
        button->setFixedWidth(width);
}

QAction* CViewToolBar::Action(int commandId) const {
    const DropDownToolButton* button = Button(commandId);
    return button ? button->defaultAction() : nullptr;
}

DropDownToolButton* CViewToolBar::Button(int commandId) const {
    return findChild<DropDownToolButton*>(QString::number(commandId), Qt::FindDirectChildrenOnly);
}

bool CViewToolBar::AddDropDown(int commandId, QMenu* menu) {
    // A commandId of 0 marks a free slot. When none is left the call fails and nothing is
    // registered.
    const auto free = std::ranges::find(m_dropDowns, 0, &DropDown::commandId);
    if (free == m_dropDowns.end())
        return false;
    *free = {commandId, menu};
    // The entry is kept even when the button does not exist yet, but then the button is not
    // switched to its drop-down form.
    if (DropDownToolButton* button = Button(commandId)) {
        button->SetDropDown(true);
        UpdateButtonWidths();
    }
    return true;
}

bool CViewToolBar::ShowDropDown(int commandId) {
    const auto entry = std::ranges::find(m_dropDowns, commandId, &DropDown::commandId);
    DropDownToolButton* button = Button(commandId);
    // 0 has to be refused explicitly, since the search above would match a free slot.
    if (commandId == 0 || entry == m_dropDowns.end() || !button)
        return false;
    const QPoint bottomLeft = button->mapToGlobal(QPoint(0, button->height()));
    // A null menu is a valid entry: whoever receives the signal shows something at the given
    // point, the button's lower left corner in screen coordinates.
    if (!entry->menu) {
        Q_EMIT dropDownRequested(commandId, bottomLeft);
        return true;
    }
    button->setDown(true);
    // exec() returns only when the menu has closed, so the button looks pressed for as long as the
    // menu is open.
    entry->menu->exec(bottomLeft);
    button->setDown(false);
    return true;
}

void CViewToolBar::SetButtonText(int commandId, const std::string& text) {
    QAction* action = Action(commandId);
    if (!action)
        return;
    action->setText(ToQString(text));
    // The new text can change which button is the widest, so all of them are measured again.
    UpdateButtonWidths();
}

} // namespace vitrino
