#pragma once

#include "platform/Messages.h"

namespace vitrino {

// Shows the setup's messages in a message box captioned "Vitrino-Manager II Setup" over the wizard.
// Every message of the setup is a notice with an OK button.
class SetupMessageBoxSink final : public MessageSink {
public:
    int Show(const std::string& text, const MessageStyle& style) override;
};

} // namespace vitrino
