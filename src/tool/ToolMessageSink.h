#pragma once

#include "platform/Messages.h"

#include <ostream>

namespace vitrino::tool {

// The core's messages in a terminal: each text goes to err as a line; a question gets its default
// answer, or with "--yes" its affirmative one (OK, Yes, Retry). It notes whether a warning or an
// error was among them (the record store reports disk errors so), which makes the command fail.
class ToolMessageSink final : public MessageSink {
public:
    ToolMessageSink(std::ostream& err, bool answerYes) : m_err(err), m_answerYes(answerYes) {}
    int Show(const std::string& text, const MessageStyle& style) override;
    bool ShowedProblem() const { return m_showedProblem; }

private:
    std::ostream& m_err;
    bool m_answerYes;
    bool m_showedProblem = false;
};

} // namespace vitrino::tool
