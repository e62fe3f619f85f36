#pragma once

#include "platform/Messages.h"

namespace vitrino {

// Shows the core's messages in message boxes: the style's icon, its buttons with German texts and its
// default button, the program's title as caption, over the active window. UI thread only.
class MessageBoxSink final : public MessageSink {
public:
    int Show(const std::string& text, const MessageStyle& style) override;
};

} // namespace vitrino
