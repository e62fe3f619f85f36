#include "Messages.h"

#include "text/TextCodec.h"

#include <atomic>
#include <cstdio>

namespace vitrino {
namespace {

class StderrMessageSink final : public MessageSink {
public:
    int Show(const std::string& text, const MessageStyle& style) override {
        const std::string utf8 = Utf8FromCp1252(text);
        std::fprintf(stderr, "%s\n", utf8.c_str());
        return style.defaultAnswer;
    }
};

StderrMessageSink& DefaultSink() {
    static StderrMessageSink sink;
    return sink;
}

// The merge worker reports from its own thread, so the sink pointer is read atomically.
std::atomic<MessageSink*>& CurrentSink() {
    static std::atomic<MessageSink*> sink{nullptr};
    return sink;
}

} // namespace

int ShowMessage(std::string_view text, const MessageStyle& style) {
    MessageSink* sink = CurrentSink().load();
    return (sink ? *sink : DefaultSink()).Show(std::string(text), style);
}

MessageSink* SetMessageSink(MessageSink* sink) { return CurrentSink().exchange(sink); }

} // namespace vitrino
