/*
 * Writes each core message to the error stream and answers it without waiting for input.
 */
#include "ToolMessageSink.h"

#include "text/TextCodec.h"

namespace vitrino::tool {
namespace {

int AffirmativeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return IDOK;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return IDYES;
    case MessageButtons::RetryCancel:
        return IDRETRY;
    }
    return IDOK;
}

} // namespace

int ToolMessageSink::Show(const std::string& text, const MessageStyle& style) {
    m_err << Utf8FromCp1252(text) << '\n';
    // Nothing clears the flag, so one early warning still makes RunTool return 1 for a command
    // that ends with 0.
    if (style.icon == MessageIcon::Warning || style.icon == MessageIcon::Error)
        m_showedProblem = true;
    return m_answerYes ? AffirmativeAnswer(style.buttons) : style.defaultAnswer;
}

} // namespace vitrino::tool
