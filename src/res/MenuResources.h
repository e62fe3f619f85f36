#pragma once

#include <span>
#include <string>

namespace vitrino {

// One line of a menu resource, written flat: a popup opens a level, the items below it with a
// deeper level belong to it.
struct MenuItem {
    int level;            // 0: the menu bar (or the one popup of a context menu), 1: inside it, ...
    int commandId;        // 0 for a separator, kMenuPopup for a popup
    const char* text;     // UTF-8, "&" before the mnemonic letter; nullptr for a separator
    const char* shortcut = nullptr; // key sequence in Qt's portable form ("Ctrl+N"), shown in the menu
};

inline constexpr int kMenuPopup = -1;

struct MenuResource {
    int id;
    std::span<const MenuItem> items;
};

const MenuResource* FindMenuResource(int id);
std::span<const MenuResource> MenuResources();

} // namespace vitrino
