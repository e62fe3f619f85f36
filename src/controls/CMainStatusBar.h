#pragma once

#include "platform/Progress.h"

#include <QStatusBar>

#include <atomic>

namespace vitrino {

class CStatusPane;

// The main window's status bar: the message pane ("Bereit" when idle), two 100-pixel panes of the
// program (the second shows the progress of long passes) and the caps-, num- and scroll-lock
// indicators. While it exists it is the process's progress service; passes that run on the merge
// worker's thread report through it too, and their calls reach the widgets on the UI thread.
class CMainStatusBar : public QStatusBar, private ProgressSink {
    Q_OBJECT

public:
    explicit CMainStatusBar(QWidget* parent = nullptr);
    ~CMainStatusBar() override;

    CStatusPane* ProgressPane() const { return m_progressPane; }
    CStatusPane* EmptyPane() const { return m_emptyPane; }

private:
    void Start(int maximum, bool smooth) override;
    void Set(int value) override;
    void End() override;
    bool IsRunning() const override { return m_running.load(); }
    // Runs work now on the UI thread, or queues it there from any other thread.
    template <typename Work> void OnUiThread(Work work);

    CStatusPane* m_emptyPane;
    CStatusPane* m_progressPane;
    std::atomic<bool> m_running{false};
    ProgressSink* m_previousSink;
};

} // namespace vitrino
