#pragma once

#include <QWidget>

class QProgressBar;

namespace vitrino {

// A window over one indicator of the status bar. The progress pane hosts a progress control while
// a task runs: 20 steps, moved only when the step changes.
class CStatusPane : public QWidget {
    Q_OBJECT

public:
    explicit CStatusPane(QWidget* parent = nullptr);

    void StartTask(int maximum);
    void SetValue(int value);
    void EndTask();
    // The progress control, only between StartTask and EndTask.
    QProgressBar* ProgressControl() const { return m_progress; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect ProgressRect() const;

    QProgressBar* m_progress = nullptr;
    int m_maximum = 0;
    int m_lastStep = 0;
    // The values whose step is the one last worked out: [m_stepFrom, m_nextStepFrom).
    long long m_stepFrom = 0;
    long long m_nextStepFrom = 0;
};

} // namespace vitrino
