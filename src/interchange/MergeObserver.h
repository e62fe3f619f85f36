#pragma once

#include <string>

namespace vitrino {

// What the merge worker tells whoever shows it. Called on the worker's thread: a dialog forwards
// each call to its own thread and touches no widget here.
class MergeObserver {
public:
    virtual ~MergeObserver() = default;
    // The text of the current phase (Windows-1252).
    virtual void OnPhase(const std::string& text) = 0;
    virtual void OnProgressRange(int maximum) = 0;
    virtual void OnProgress(int position) = 0;
    // The last call; the worker is no longer busy and its counts are final.
    virtual void OnFinished() = 0;
};

// For callers that want the outcome, not the progress (scripts, tests).
class QuietMergeObserver final : public MergeObserver {
public:
    void OnPhase(const std::string&) override {}
    void OnProgressRange(int) override {}
    void OnProgress(int) override {}
    void OnFinished() override {}
};

} // namespace vitrino
