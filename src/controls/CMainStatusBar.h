#pragma once

#include "platform/Progress.h"

#include <QStatusBar>


namespace vitrino {

class CStatusPane;

// The main window's status bar: the message pane ("Bereit" when idle), two 100-pixel panes of the
// program (the second shows the progress of long passes) and the caps-, num- and scroll-lock
// indicators. While it exists it is the process's progress service.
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
    bool IsRunning() const override { return m_running; }

    CStatusPane* m_emptyPane;
    CStatusPane* m_progressPane;
    bool m_running = false;
    ProgressSink* m_previousSink;
};

} // namespace vitrino
