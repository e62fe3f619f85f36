#pragma once

#include "ScopedInstall.h"

namespace vitrino {

// The progress indicator of long passes (the status bar's progress pane in the GUI).
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void Start(int maximum, bool smooth) = 0;
    virtual void Set(int value) = 0;
    virtual void End() = 0;
    virtual bool IsRunning() const = 0;
};

// Plain functions over the installed sink; without one they do nothing and nothing is running.
void StartProgress(int maximum, bool smooth = false);
void SetProgress(int value);
void EndProgress();
bool IsProgressRunning();

// Installs a sink (nullptr: none) and returns the previous one.
ProgressSink* SetProgressSink(ProgressSink* sink);

using ScopedProgressSink = ScopedInstall<ProgressSink, SetProgressSink>;

} // namespace vitrino
