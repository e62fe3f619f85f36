/*
 * Prints each launcher message on stderr and, if the environment names a display, also asks
 * through a message box; otherwise the style's default answer is returned.
 */
#include "LauncherMessages.h"

#include "text/TextCodec.h"

#include <cstdio>
#include <cstdlib>

namespace vitrino {
namespace {

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return true;
    return false;
}

} // namespace

int LauncherMessages::Show(const std::string& text, const MessageStyle& style) {
    std::fprintf(stderr, "vitrino-manager: %s\n", Utf8FromCp1252(text).c_str());
    // Must come before the application is made: QApplication ends the process when it cannot
    // connect to a display.
    if (!HasDisplay())
        return style.defaultAnswer;
    if (!m_application)
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    return m_boxes.Show(text, style);
}

} // namespace vitrino
