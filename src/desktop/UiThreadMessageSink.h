#pragma once

#include "platform/Messages.h"

namespace vitrino {

// Shows every message through another sink on the user-interface thread. A message from another
// thread (the merge worker) is handed over as a blocking queued call: that thread waits for the
// answer, so the UI thread must never wait for it meanwhile (a dialog joins its worker only once the
// worker has finished).
class UiThreadMessageSink final : public MessageSink {
public:
    explicit UiThreadMessageSink(MessageSink& shownBy) : m_shownBy(shownBy) {}
    int Show(const std::string& text, const MessageStyle& style) override;

private:
    MessageSink& m_shownBy;
};

} // namespace vitrino
