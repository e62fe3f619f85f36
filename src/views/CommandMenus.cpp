/*
 * Turns the flat, levelled item list of a menu resource into nested QMenu objects. FillPopups does
 * the walk for both builders, which differ only in how they create a top-level popup. Each command
 * action stores its id, and CommandIdOf and CommandActions later read it back from the finished
 * menus.
 */
#include "CommandMenus.h"

#include "qt/QtText.h"
#include "res/MenuResources.h"
#include "res/StringTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace vitrino {
namespace {

QString MenuText(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QAction* AddCommand(QMenu* menu, const MenuItem& item, const CommandTrigger& trigger) {
    QAction* action = menu->addAction(MenuText(item.text));
    const int commandId = item.commandId;
    action->setData(commandId);
    action->setStatusTip(ToQString(CommandPrompt(commandId)));
    if (item.shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    // The lambda holds its own copy of the trigger, so the caller's function object need not
    // outlive the menu.
    QObject::connect(action, &QAction::triggered, menu, [trigger, commandId] { trigger(commandId); });
    return action;
}

// Fills `menus` below the given top: items of level + 1 go into the popup that opened them.
void FillPopups(std::span<const MenuItem> items, const std::function<QMenu*(const MenuItem&)>& openTopPopup,
                const CommandTrigger& trigger) {
    std::vector<QMenu*> open; // open[level] is the popup items of level + 1 go into
    for (const MenuItem& item : items) {
        // Cutting the stack to the item's level closes deeper popups: after a command of level 2,
        // one of level 1 shrinks the stack from two popups to one and lands in the outer popup. A
        // level must not exceed the number of open popups, since resize would fill the gap with
        // null pointers.
        open.resize(static_cast<std::size_t>(item.level));
        if (item.commandId == kMenuPopup) {
            QMenu* popup = open.empty() ? openTopPopup(item) : open.back()->addMenu(MenuText(item.text));
            // An item that is no popup and stands at level 0 has nowhere to go and is left out.
            open.push_back(popup);
        } else if (!open.empty()) {
            // Id 0 marks a separator.
            if (item.commandId == 0)
                open.back()->addSeparator();
            else
                AddCommand(open.back(), item, trigger);
        }
    }
}

} // namespace

bool BuildMenuBar(QMenuBar* menuBar, int menuId, const CommandTrigger& trigger) {
    // The lookup comes before any change, so an unknown id leaves the present menu bar as it was.
    const MenuResource* resource = FindMenuResource(menuId);
    if (!resource)
        return false;
    // The popups of the previous view's menu belong to the menu bar, which clear() does not delete.
    for (QAction* action : menuBar->actions())
        if (QMenu* popup = action->menu())
            popup->deleteLater();
    // deleteLater keeps the old popups alive until the event loop runs again, which matters when a
    // command from one of them caused the rebuild.
    menuBar->clear();
    FillPopups(resource->items, [menuBar](const MenuItem& item) { return menuBar->addMenu(MenuText(item.text)); },
               trigger);
    return true;
}

QMenu* BuildPopupMenu(int menuId, QWidget* parent, const CommandTrigger& trigger) {
    const MenuResource* resource = FindMenuResource(menuId);
    if (!resource)
        return nullptr;
    // Stays null when the resource holds no popup at all, so callers can get nullptr for a known
    // id too.
    QMenu* first = nullptr;
    FillPopups(resource->items,
               [&first, parent](const MenuItem& item) {
                   // Only the first popup is wanted; later top-level popups go into a throw-away menu.
                   auto* menu = new QMenu(MenuText(item.text), first ? static_cast<QWidget*>(first) : parent);
                   if (!first)
                       first = menu;
                   return menu;
               },
               trigger);
    return first;
}

std::string CommandPrompt(int commandId) {
    const std::string text = LoadCommandString(commandId);
    // For "Lang\nKurz" the break is at 4 and "Lang" remains; without a break find returns npos and
    // the whole text is the prompt.
    return text.substr(0, text.find('\n'));
}

int CommandIdOf(const QAction* action) {
    // An action that never got a data value also yields 0, as an invalid QVariant converts to 0.
    return action && !action->isSeparator() && !action->menu() ? action->data().toInt() : 0;
}

// Descends into popups depth first, so the commands come in menu order; the popups' own actions
// are not included.
QList<QAction*> CommandActions(const QWidget* menuOrBar) {
    QList<QAction*> commands;
    for (QAction* action : menuOrBar->actions()) {
        if (QMenu* popup = action->menu())
            commands += CommandActions(popup);
        else if (CommandIdOf(action) != 0)
            commands += action;
    }
    return commands;
}

} // namespace vitrino
