/*
 * Checks how progress travels from a caller to the status bar. A value is turned into one of
 * twenty steps, and the progress pane holds a bar only between StartProgress and EndProgress.
 * Whether progress runs is shared by all threads and outlives a test, so the fixture ends it each
 * time. A call from a worker thread shows in the bar only after the UI thread has handled its
 * events.
 */
#include "controls/CMainStatusBar.h"
#include "controls/CStatusPane.h"
#include "controls/ProgressSteps.h"
#include "platform/Progress.h"
#include "support/GuiTestHelpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <thread>

namespace vitrino {
namespace {

TEST(ProgressSteps, AreFivePercentEach) {
    EXPECT_EQ(ProgressStep(0, 3000), 0);
    // A step of 3000 is 150 wide, so 149 is still step 0.
    EXPECT_EQ(ProgressStep(149, 3000), 0);
    EXPECT_EQ(ProgressStep(150, 3000), 1);
    EXPECT_EQ(ProgressStep(3000, 3000), 20);
    // Twenty times this value is 40,000,000,000, more than 32 bits hold.
    EXPECT_EQ(ProgressStep(2'000'000'000, 2'000'000'000), 20) << "no overflow for large files";
    // A maximum of 0 gives step 0 instead of a division by zero.
    EXPECT_EQ(ProgressStep(5, 0), 0);
}

// The first value of each step is where the division first gives it, for maxima that divide evenly
// and ones that do not.
TEST(ProgressSteps, FirstValueOfStepIsWhereTheStepBegins) {
    for (const int maximum : {1, 7, 19, 20, 21, 3000, 100'003, 2'000'000'000}) {
        SCOPED_TRACE(maximum);
        for (int step = 0; step <= kProgressSteps; ++step) {
            const long long first = FirstValueOfStep(step, maximum);
            // Not equality: with maximum 1 the value 1 is step 20 at once, and the steps between
            // have no value of their own.
            EXPECT_GE(ProgressStep(first, maximum), step);
            // Step 0 begins at 0, with no value before it to test.
            if (first > 0) {
                EXPECT_LT(ProgressStep(first - 1, maximum), step);
            }
        }
    }
}

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        m_window.setStatusBar(m_status);
        m_window.resize(640, 80);
        test::ShowAndSettle(m_window);
    }
    // Runs before the members are destroyed, so progress ends while the bar still exists.
    ~StatusBarTest() override { EndProgress(); }

    QMainWindow m_window;
    CMainStatusBar* m_status = new CMainStatusBar;
};

TEST_F(StatusBarTest, ShowsTheIdleTextAndTheLockIndicators) {
    QStringList texts;
    for (const QLabel* label : m_status->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Bereit"), QStringLiteral("UF"), QStringLiteral("NUM"),
                                  QStringLiteral("RF")}));
}

TEST_F(StatusBarTest, ProgressSendsOnlyChangedStepsToTheControl) {
    StartProgress(3000);
    ASSERT_TRUE(IsProgressRunning());
    QProgressBar* bar = m_status->ProgressPane()->ProgressControl();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximum(), 20);
    EXPECT_EQ(m_status->EmptyPane()->ProgressControl(), nullptr);
    QSignalSpy sent(bar, &QProgressBar::valueChanged);
    // 0 and 149 leave the bar at 0; only 150 (step 1) and 3000 (step 20) change it, hence two
    // signals.
    for (const int value : {0, 149, 150, 3000})
        SetProgress(value);
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent[0].front().toInt(), 1);
    EXPECT_EQ(sent[1].front().toInt(), 20);
    const QRect pane = m_status->ProgressPane()->rect();
    EXPECT_EQ(bar->geometry(), QRect(QPoint(20, 1), QPoint(pane.right() - 2, pane.bottom() - 1)));
}

TEST_F(StatusBarTest, ASecondStartChangesNothingAndEndRemovesTheControl) {
    StartProgress(100);
    SetProgress(50);
    StartProgress(10);
    // 50 of 100 is step 10. The second start neither resets the value nor brings in its own
    // maximum of 10.
    EXPECT_EQ(m_status->ProgressPane()->ProgressControl()->value(), 10);
    EndProgress();
    EXPECT_FALSE(IsProgressRunning());
    EXPECT_EQ(m_status->ProgressPane()->ProgressControl(), nullptr);
    SetProgress(80);
    EndProgress();
}

TEST_F(StatusBarTest, AWorkerThreadsProgressReachesTheBarOnTheUiThread) {
    std::thread worker([] {
        StartProgress(100);
        SetProgress(60);
    });
    worker.join();
    EXPECT_TRUE(IsProgressRunning()) << "known at once on every thread";
    // The worker has finished, but the control is made only when this thread runs its events.
    QCoreApplication::processEvents();
    QProgressBar* bar = m_status->ProgressPane()->ProgressControl();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->thread(), m_status->thread());
    // 60 of 100 at five percent a step is 12.
    EXPECT_EQ(bar->value(), 12);

    std::thread([] { EndProgress(); }).join();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_status->ProgressPane()->ProgressControl(), nullptr);
}

TEST(StatusBarLifetime, WithoutAStatusBarProgressDoesNothing) {
    { CMainStatusBar status; }
    // The only status bar was destroyed with the block above, so there is nothing for the start to
    // act on.
    StartProgress(10);
    SetProgress(5);
    EXPECT_FALSE(IsProgressRunning());
    EndProgress();
}

} // namespace
} // namespace vitrino
