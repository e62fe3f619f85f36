/*
 * Runs the merge worker while the dialog is open and turns its callbacks into changes of the
 * controls. The callbacks are posted as queued calls, so the controls are touched only on the UI
 * thread and in the order of the reports. m_busy goes up before the worker starts and comes down
 * in EndWhenFinished, which reports the outcome and closes the dialog with the worker's result.
 */
#include "CNeueSerienDlg.h"

#include "DialogBuilder.h"
#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"

#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace vitrino {
namespace {

constexpr int kTemplate = 143;
constexpr int kPhaseText = 1021;
constexpr int kProgressBar = 1031;

} // namespace

CNeueSerienDlg::CNeueSerienDlg(QWidget* parent) : QDialog(parent), m_worker(DefaultPaketPath(), *this) {
    BuildFromTemplate(this, kTemplate);
    m_phase = DlgItem<QLabel>(this, kPhaseText);
    m_phase->setWordWrap(true);
    m_progress = DlgItem<QProgressBar>(this, kProgressBar);
}

CNeueSerienDlg::~CNeueSerienDlg() {
    // The worker reports to this object, so its thread must have ended before the members go.
    m_worker.Wait();
}

void CNeueSerienDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_started)
        StartWorker();
}

void CNeueSerienDlg::StartWorker() {
    // Both flags are set before Start, since the worker may report its end at once; m_started
    // keeps a second show event from starting another merge.
    m_started = true;
    m_busy = true;
    // Queued, so that the dialog is not closed from within its own show event.
    if (!m_worker.Start()) // nothing inserted: ends with IDCANCEL
        QMetaObject::invokeMethod(this, &CNeueSerienDlg::EndWhenFinished, Qt::QueuedConnection);
}

void CNeueSerienDlg::accept() {
    EndUnlessBusy();
}

void CNeueSerienDlg::reject() {
    EndUnlessBusy();
}

void CNeueSerienDlg::EndUnlessBusy() {
    if (!m_busy)
        done(m_worker.GetResult());
}

void CNeueSerienDlg::OnPhase(const std::string& text) {
    QMetaObject::invokeMethod(
        this, [this, text] { m_phase->setText(ToQString(text)); }, Qt::QueuedConnection);
}

void CNeueSerienDlg::OnProgressRange(int maximum) {
    // A range of 0 … 0 would turn the bar into a busy indicator; an empty file shows an empty bar.
    QMetaObject::invokeMethod(
        this, [this, maximum] { m_progress->setRange(0, std::max(maximum, 1)); }, Qt::QueuedConnection);
}

void CNeueSerienDlg::OnProgress(int position) {
    QMetaObject::invokeMethod(
        this, [this, position] { m_progress->setValue(position); }, Qt::QueuedConnection);
}

void CNeueSerienDlg::OnFinished() {
    QMetaObject::invokeMethod(this, &CNeueSerienDlg::EndWhenFinished, Qt::QueuedConnection);
}

void CNeueSerienDlg::EndWhenFinished() {
    m_worker.Wait(); // its thread ends right after this report
    m_busy = false;
    std::string report = MergeReportText(m_worker);
    // A blank line separates the two texts only when both exist.
    if (const std::string repeated = RepeatedIdsText(m_worker); !repeated.empty())
        report += (report.empty() ? "" : "\n\n") + repeated;
    if (!report.empty())
        ShowMessage(report, m_worker.AppendFailed() ? message_style::kRefusal : message_style::kReport);
    done(m_worker.GetResult());
}

} // namespace vitrino
