/*
 * Forwards progress calls to one process-wide sink. Each function loads the atomic pointer once,
 * so its null test and its call use the same sink even if another thread swaps it. The pointer
 * owns nothing.
 */
#include "Progress.h"

#include <atomic>

namespace vitrino {
namespace {

std::atomic<ProgressSink*>& CurrentSink() {
    static std::atomic<ProgressSink*> sink{nullptr};
    return sink;
}

} // namespace

void StartProgress(int maximum, bool smooth) {
    if (ProgressSink* sink = CurrentSink().load())
        sink->Start(maximum, smooth);
}

void SetProgress(int value) {
    if (ProgressSink* sink = CurrentSink().load())
        sink->Set(value);
}

void EndProgress() {
    if (ProgressSink* sink = CurrentSink().load())
        sink->End();
}

bool IsProgressRunning() {
    const ProgressSink* sink = CurrentSink().load();
    return sink && sink->IsRunning();
}

// The exchange returns the old sink in the same step, for ScopedInstall to put back later.
ProgressSink* SetProgressSink(ProgressSink* sink) { return CurrentSink().exchange(sink); }

} // namespace vitrino
