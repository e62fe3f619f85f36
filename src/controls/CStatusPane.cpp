/*
 * Shows a progress bar in the pane for as long as a task runs. StartTask creates the bar and
 * resets the cached step, SetValue turns the task's raw values into steps and touches the bar only
 * when the step changes, and EndTask removes it. A non-null m_progress is the sign that a task
 * runs: SetValue, painting and resizing do nothing without it.
 */
#include "CStatusPane.h"

#include "ProgressSteps.h"
#include "ResourceImages.h"

#include <QPainter>
#include <QProgressBar>

namespace vitrino {
namespace {

constexpr int kStatusBitmap = 130;

} // namespace

CStatusPane::CStatusPane(QWidget* parent) : QWidget(parent) {}

QSize CStatusPane::sizeHint() const {
    return {100, 12};
}

QRect CStatusPane::ProgressRect() const {
    // Room on the left for the busy bitmap, then the bar up to 2 pixels from the right edge.
    return QRect(QPoint(20, 1), QPoint(width() - 3, height() - 2));
}

void CStatusPane::StartTask(int maximum) {
    m_maximum = maximum;
    m_lastStep = 0;
    // The empty range [0, 0) contains no value, so the first SetValue cannot take the early return
    // meant for an unchanged step.
    m_stepFrom = 0;
    m_nextStepFrom = 0;
    delete m_progress;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("126"));
    m_progress->setRange(0, kProgressSteps);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setGeometry(ProgressRect());
    m_progress->show();
    update();
}

void CStatusPane::SetValue(int value) {
    // A pass sets a value for every slot: most stay within the step shown.
    if (!m_progress || m_maximum <= 0 || (value >= m_stepFrom && value < m_nextStepFrom))
        return;
    const int step = ProgressStep(value, m_maximum);
    m_stepFrom = FirstValueOfStep(step, m_maximum);
    m_nextStepFrom = FirstValueOfStep(step + 1, m_maximum);
    // The range is stored before this test, so later values of the same step return early even
    // when the bar did not move.
    if (step == m_lastStep)
        return;
    m_lastStep = step;
    m_progress->setValue(step);
}

void CStatusPane::EndTask() {
    delete m_progress;
    m_progress = nullptr;
    update();
}

void CStatusPane::paintEvent(QPaintEvent*) {
    if (!m_progress)
        return;
    QPainter painter(this);
    const std::vector<QPixmap> busy =
        LoadImageStrip(kStatusBitmap, {16, 16}, QColor(255, 0, 255), devicePixelRatio());
    if (!busy.empty())
        painter.drawPixmap(QPoint(2, (height() - 16) / 2), busy.front());
}

void CStatusPane::resizeEvent(QResizeEvent*) {
    if (m_progress)
        m_progress->setGeometry(ProgressRect());
}

} // namespace vitrino
