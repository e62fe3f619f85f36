#pragma once

#include "views/CommandTarget.h"

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace vitrino {

class CMainFrame;
class ScopedMessageBoxes;
class SheetEditor;

// The collection manager's application: start-up in its fixed order, the main frame, and the two
// commands that belong to the program as a whole (about box, end).
class CVitrinoApp : public CommandTarget {
public:
    // Uses the running QApplication if there is one (tests); otherwise makes its own once a window is
    // needed, so "/version" runs without a display.
    CVitrinoApp(int& argc, char** argv);
    ~CVitrinoApp() override;

    // false: the program ends at once (after "/version", or when it cannot start).
    bool InitInstance();
    // The event loop; its exit code.
    int Run();

    CMainFrame* MainFrame() const { return m_frame.get(); }

private:
    void ShowAbout();
    // "Internetupdate": on a downloaded, checked installer the program closes the ordinary way.
    void RunUpdate();

    int& m_argc;
    char** m_argv;
    std::unique_ptr<QApplication> m_ownApplication;
    std::unique_ptr<ScopedMessageBoxes> m_messages;
    std::unique_ptr<SheetEditor> m_editor;
    std::unique_ptr<CMainFrame> m_frame;
};

} // namespace vitrino
