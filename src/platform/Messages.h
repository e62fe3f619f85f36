#pragma once

#include "ScopedInstall.h"

#include <string>
#include <string_view>

namespace vitrino {

// Answers and buttons keep the numeric values of the standard message box, because callers compare
// results with IDOK/IDYES and so on.
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

struct MessageStyle {
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultAnswer = IDOK;
};

// Where the core's messages go: the GUI installs a message-box sink, tools print, tests script answers.
// Texts are Windows-1252.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual int Show(const std::string& text, const MessageStyle& style) = 0;
};

// Shows the text through the installed sink and returns the answer (the default answer without a sink).
int ShowMessage(std::string_view text, const MessageStyle& style = {});

// Installs a sink (nullptr: the default one, which writes to stderr) and returns the previous one.
MessageSink* SetMessageSink(MessageSink* sink);

using ScopedMessageSink = ScopedInstall<MessageSink, SetMessageSink>;

} // namespace vitrino
