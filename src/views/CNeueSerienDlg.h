#pragma once

#include "interchange/MergeObserver.h"
#include "interchange/NeueSerienWorker.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace vitrino {

// The catalogue merge (template 143): runs the merge worker on its thread from the moment the dialog
// is shown and shows its phase and progress. While busy, Enter, Esc and the caption's close button do
// nothing. At the end it reports what was inserted (text 151, or how far an insertion got that an
// append stopped) and the package's entries left out for a repeated id, and ends with IDOK when
// something was inserted, IDABORT when the merge stopped before it was done, else IDCANCEL; with
// nothing to report (no package, nothing new) silently.
class CNeueSerienDlg : public QDialog, private MergeObserver {
    Q_OBJECT

public:
    explicit CNeueSerienDlg(QWidget* parent = nullptr);
    // Waits for the worker.
    ~CNeueSerienDlg() override;

    // From the start of the worker until its end has been handled here.
    bool IsBusy() const { return m_busy; }

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The worker's reports, on its thread: each is handed to the UI thread as a queued call.
    void OnPhase(const std::string& text) override;
    void OnProgressRange(int maximum) override;
    void OnProgress(int position) override;
    void OnFinished() override;

    void StartWorker();
    // Enter, Esc and the close button: ignored while busy.
    void EndUnlessBusy();
    void EndWhenFinished();

    QLabel* m_phase = nullptr;
    QProgressBar* m_progress = nullptr;
    NeueSerienWorker m_worker;
    bool m_started = false;
    bool m_busy = false;
};

} // namespace vitrino
