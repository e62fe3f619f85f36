#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace vitrino {

// Where the state of a command is shown: a menu item or a toolbar button may get different texts.
enum class CommandSource { Menu, Toolbar };

// The state a command's update handler decides for one menu item or toolbar button.
struct CommandUpdate {
    int commandId = 0;
    CommandSource source = CommandSource::Menu;
    bool enabled = true;
    std::optional<std::string> text; // Windows-1252; unset: the text stays as it is
    std::optional<bool> checked;     // unset: not a check item
    std::optional<std::string> statusText; // Windows-1252; unset: the command's prompt stays
};

// A link in the command route (view, child frame, main frame, application). Each target knows its
// handlers by command id; the route asks the targets in order and the first that knows a command
// runs it or decides its state.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs the command's handler; false when this target has none.
    bool ExecuteCommand(int commandId);
    // Lets the command's update handler decide the state; a command with a handler but no update
    // handler is enabled. False when this target knows the command not at all.
    bool UpdateCommand(CommandUpdate& update) const;

protected:
    void OnCommand(int commandId, std::function<void()> handler);
    void OnUpdateCommand(int commandId, std::function<void(CommandUpdate&)> handler);
    // The same enable rule for several commands.
    void EnableWhen(std::initializer_list<int> commandIds, std::function<bool()> rule);

private:
    std::unordered_map<int, std::function<void()>> m_handlers;
    std::unordered_map<int, std::function<void(CommandUpdate&)>> m_updateHandlers;
};

} // namespace vitrino
