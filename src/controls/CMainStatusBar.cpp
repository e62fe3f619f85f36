/*
 * Builds the status bar and registers it as the progress sink, so that work on another thread can
 * show its progress in one of the panes. Start, Set and End hand the pane updates to the bar's own
 * thread, since widgets may be used only there. The flag m_running makes a Start during a running
 * task, or an End without one, do nothing.
 */
#include "CMainStatusBar.h"

#include "CStatusPane.h"
#include "qt/QtText.h"
#include "res/StringTable.h"

#include <QLabel>
#include <QThread>

namespace vitrino {
namespace {

constexpr StringId kLockIndicators[] = {StringId::StatusUmschaltFest, StringId::StatusNum,
                                        StringId::StatusRollenFest};
constexpr int kPaneWidth = 100;

QLabel* Indicator(StringId text, QWidget* parent) {
    auto* label = new QLabel(ToQString(LoadString(text)), parent);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 8);
    // The lock states cannot be read portably; the indicators stay drawn as off.
    label->setEnabled(false);
    return label;
}

} // namespace

CMainStatusBar::CMainStatusBar(QWidget* parent)
    : QStatusBar(parent), m_emptyPane(new CStatusPane(this)), m_progressPane(new CStatusPane(this)) {
    addWidget(new QLabel(ToQString(LoadString(StringId::StatusBereit)), this), 1);
    for (CStatusPane* pane : {m_emptyPane, m_progressPane}) {
        pane->setFixedWidth(kPaneWidth);
        addPermanentWidget(pane);
    }
    for (const StringId indicator : kLockIndicators)
        addPermanentWidget(Indicator(indicator, this));
    m_previousSink = SetProgressSink(this);
}

CMainStatusBar::~CMainStatusBar() {
    // Puts back the sink found at construction, so that progress no longer goes to this bar.
    SetProgressSink(m_previousSink);
}

// Calls queued from one worker thread run in the order they were posted, so its Start, Set and End
// stay in sequence.
template <typename Work> void CMainStatusBar::OnUiThread(Work work) {
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// The desktop style draws the bar; the choice between a smooth and a segmented bar is its own.
void CMainStatusBar::Start(int maximum, bool) {
    // The exchange tests and sets in one step, so of two threads starting together only one gets
    // through.
    if (m_running.exchange(true))
        return;
    OnUiThread([this, maximum] { m_progressPane->StartTask(maximum); });
}

void CMainStatusBar::Set(int value) {
    OnUiThread([this, value] { m_progressPane->SetValue(value); });
}

void CMainStatusBar::End() {
    if (!m_running.exchange(false))
        return;
    OnUiThread([this] { m_progressPane->EndTask(); });
}

} // namespace vitrino
