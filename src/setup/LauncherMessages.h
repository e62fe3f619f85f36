#pragma once

#include "desktop/MessageBoxSink.h"

#include <QApplication>

#include <memory>

namespace vitrino {

// The launcher's messages: always on stderr, where a terminal or the desktop's log keeps them, and
// with a display in a message box as well, since a start from the desktop's menu shows no terminal.
// The application the box needs is made only for the first message: a start that goes well never
// loads the windowing system.
class LauncherMessages final : public MessageSink {
public:
    // argc and argv are main's; they must outlive this object.
    LauncherMessages(int& argc, char** argv) : m_argc(argc), m_argv(argv) {}
    int Show(const std::string& text, const MessageStyle& style) override;

private:
    int& m_argc;
    char** m_argv;
    std::unique_ptr<QApplication> m_application;
    MessageBoxSink m_boxes{StringId::ProgrammTitel};
};

} // namespace vitrino
