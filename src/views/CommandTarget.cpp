/*
 * Keeps two tables by command id, one of actions to run and one of rules that fill in a
 * CommandUpdate. The return values tell a caller whether this target knows the command or the next
 * one should be asked.
 */
#include "CommandTarget.h"

namespace vitrino {

bool CommandTarget::ExecuteCommand(int commandId) {
    const auto handler = m_handlers.find(commandId);
    if (handler == m_handlers.end())
        return false;
    // A copy: the handler may replace this target's handlers (or the target itself, when it switches views).
    const auto run = handler->second;
    run();
    return true;
}

bool CommandTarget::UpdateCommand(CommandUpdate& update) const {
    // A rule alone makes a command known here, even when no handler exists to run it.
    if (const auto rule = m_updateHandlers.find(update.commandId); rule != m_updateHandlers.end()) {
        rule->second(update);
        return true;
    }
    return m_handlers.contains(update.commandId);
}

void CommandTarget::OnCommand(int commandId, std::function<void()> handler) {
    // A second registration for the same id replaces the first.
    m_handlers[commandId] = std::move(handler);
}

void CommandTarget::OnUpdateCommand(int commandId, std::function<void(CommandUpdate&)> handler) {
    m_updateHandlers[commandId] = std::move(handler);
}

// Each command gets its own copy of the rule, evaluated anew at each update. It occupies the same
// place as a handler set by OnUpdateCommand, so whichever is registered last counts.
void CommandTarget::EnableWhen(std::initializer_list<int> commandIds, std::function<bool()> rule) {
    for (const int commandId : commandIds)
        OnUpdateCommand(commandId, [rule](CommandUpdate& update) { update.enabled = rule(); });
}

} // namespace vitrino
