#pragma once

#include "platform/Messages.h"
#include "res/StringId.h"

namespace vitrino {

// Shows the core's messages in message boxes: the style's icon, its buttons with German texts and its
// default button, the given title as caption (the program's or the setup's), over the active window.
// UI thread only.
class MessageBoxSink final : public MessageSink {
public:
    explicit MessageBoxSink(StringId title) : m_title(title) {}
    int Show(const std::string& text, const MessageStyle& style) override;

private:
    StringId m_title;
};

} // namespace vitrino
