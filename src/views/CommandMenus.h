#pragma once

#include <QList>

#include <functional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace vitrino {

// Menus are built from the menu resources. Every command item is a QAction carrying its command id
// (QAction::data) that calls `trigger` with that id.
using CommandTrigger = std::function<void(int commandId)>;

// Fills the menu bar with the popups of the menu resource; false for an unknown id.
bool BuildMenuBar(QMenuBar* menuBar, int menuId, const CommandTrigger& trigger);

// The first popup of the menu resource, for a context menu or a toolbar drop-down; nullptr for an
// unknown id. The menu belongs to the parent.
QMenu* BuildPopupMenu(int menuId, QWidget* parent, const CommandTrigger& trigger);

// The status-bar prompt of a command: its string's part before the line break.
std::string CommandPrompt(int commandId);

// The command id an action carries; 0 for separators and popups.
int CommandIdOf(const QAction* action);

// Every command action below the widget (menus of a menu bar, their popups, a context menu).
QList<QAction*> CommandActions(const QWidget* menuOrBar);

} // namespace vitrino
