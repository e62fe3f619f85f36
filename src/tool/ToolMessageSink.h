#pragma once

#include "platform/Messages.h"

#include <ostream>

namespace vitrino::tool {

// The core's messages in a terminal: each text goes to err as a line; a question gets its default
// answer, or with "--yes" its affirmative one (OK, Yes, Retry).
class ToolMessageSink final : public MessageSink {
public:
    ToolMessageSink(std::ostream& err, bool answerYes) : m_err(err), m_answerYes(answerYes) {}
    int Show(const std::string& text, const MessageStyle& style) override;

private:
    std::ostream& m_err;
    bool m_answerYes;
};

} // namespace vitrino::tool
