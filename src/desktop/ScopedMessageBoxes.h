#pragma once

#include "MessageBoxSink.h"
#include "UiThreadMessageSink.h"

namespace vitrino {

// What a program installs at start: the core's messages, from whichever thread, become message boxes
// captioned with the program's title on the UI thread for as long as this object lives. Create it on
// the UI thread.
class ScopedMessageBoxes {
public:
    explicit ScopedMessageBoxes(StringId title) : m_boxes(title) {}
    ScopedMessageBoxes(const ScopedMessageBoxes&) = delete;
    ScopedMessageBoxes& operator=(const ScopedMessageBoxes&) = delete;

private:
    MessageBoxSink m_boxes;
    UiThreadMessageSink m_onUiThread{m_boxes};
    ScopedMessageSink m_installed{m_onUiThread};
};

} // namespace vitrino
