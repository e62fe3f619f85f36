/*
 * Checks how a message of the core becomes a QMessageBox and how the clicked button comes back as
 * a Windows style answer such as IDOK. Three layers are tested in turn: MessageBoxSink builds the
 * box, UiThreadMessageSink carries a call from another thread to the UI thread, and
 * ScopedMessageBoxes installs boxes for the length of a scope. Show returns only with an answer,
 * so a MessageBoxAnswerer has to exist before the call; it presses the button and keeps what the
 * box looked like.
 */
#include "desktop/MessageBoxSink.h"
#include "desktop/ScopedMessageBoxes.h"
#include "desktop/UiThreadMessageSink.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestSupport.h"
#include "text/TextCodec.h"

#include <QThread>
#include <QWidget>

#include <atomic>
#include <thread>

namespace vitrino::test {
namespace {

using namespace Qt::StringLiterals;

// One message style with the box it must produce and the answer to one click. The default button
// and the clicked one differ in several rows, so that an answer taken from the default would be
// noticed.
struct BoxCase {
    const char* name;
    MessageStyle style;
    QMessageBox::Icon icon;
    const char* buttons; // their texts, sorted, separated by commas
    const char* defaultButton;
    const char* click; // empty: Escape
    // What Show must return for the click.
    int answer;
    friend void PrintTo(const BoxCase& box, std::ostream* out) { *out << box.name; }
};

class MessageBoxSinkTest : public ::testing::TestWithParam<BoxCase> {};

// Escape is not the default button: in YesNoCancelEscape the default is "Nein", yet the answer is
// IDCANCEL. A box with OK alone answers Escape with IDOK, as it has nothing to cancel.
TEST_P(MessageBoxSinkTest, ShowsTheStyleAndAnswersWithTheClickedButton) {
    const BoxCase& box = GetParam();
    MessageBoxSink sink(StringId::ProgrammTitel);
    // An empty text in the script means Escape, as in the table.
    MessageBoxAnswerer answerer({QString::fromUtf8(box.click)});
    // The core's texts are CP1252, and the box must show Unicode. The tags are there to prove that
    // they appear as typed and are not read as markup.
    const std::string text = Cp1252FromUtf8("Datei <b>übernehmen</b>?");

    EXPECT_EQ(sink.Show(text, box.style), box.answer);

    ASSERT_EQ(answerer.Shown().size(), 1u);
    const ShownBox& shown = answerer.Shown()[0];
    EXPECT_EQ(shown.title, QStringLiteral("Vitrino-Manager II"));
    EXPECT_EQ(shown.text, QStringLiteral("Datei <b>übernehmen</b>?"));
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.icon, box.icon);
    // "Abbrechen,OK" is split into two texts. The order is alphabetical, so the row says nothing
    // about where the buttons stand in the box.
    EXPECT_EQ(shown.buttons, QString::fromUtf8(box.buttons).split(u','));
    EXPECT_EQ(shown.defaultButton, QString::fromUtf8(box.defaultButton));
}

// clang-format off
const BoxCase kBoxCases[] = {
    {"OkOnly",                   {MessageIcon::None, MessageButtons::Ok, IDOK},                 QMessageBox::NoIcon,      "OK",                    "OK",          "OK",          IDOK},
    {"OkEscape",                 {MessageIcon::Information, MessageButtons::Ok, IDOK},          QMessageBox::Information, "OK",                    "OK",          "",            IDOK},
    {"OkCancelDefaultCancel",    {MessageIcon::Question, MessageButtons::OkCancel, IDCANCEL},   QMessageBox::Question,    "Abbrechen,OK",          "Abbrechen",   "OK",          IDOK},
    {"OkCancelEscape",           {MessageIcon::Warning, MessageButtons::OkCancel, IDOK},        QMessageBox::Warning,     "Abbrechen,OK",          "OK",          "",            IDCANCEL},
    {"YesNoDefaultNo",           {MessageIcon::Question, MessageButtons::YesNo, IDNO},          QMessageBox::Question,    "Ja,Nein",               "Nein",        "Ja",          IDYES},
    {"YesNoClickNo",             {MessageIcon::Question, MessageButtons::YesNo, IDYES},         QMessageBox::Question,    "Ja,Nein",               "Ja",          "Nein",        IDNO},
    {"YesNoCancel",              {MessageIcon::Warning, MessageButtons::YesNoCancel, IDYES},    QMessageBox::Warning,     "Abbrechen,Ja,Nein",     "Ja",          "Abbrechen",   IDCANCEL},
    {"YesNoCancelEscape",        {MessageIcon::Question, MessageButtons::YesNoCancel, IDNO},    QMessageBox::Question,    "Abbrechen,Ja,Nein",     "Nein",        "",            IDCANCEL},
    {"RetryCancel",              {MessageIcon::Error, MessageButtons::RetryCancel, IDRETRY},    QMessageBox::Critical,    "Abbrechen,Wiederholen", "Wiederholen", "Wiederholen", IDRETRY},
    {"RetryCancelDefaultCancel", {MessageIcon::Error, MessageButtons::RetryCancel, IDCANCEL},   QMessageBox::Critical,    "Abbrechen,Wiederholen", "Abbrechen",   "Abbrechen",   IDCANCEL},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Styles, MessageBoxSinkTest, ::testing::ValuesIn(kBoxCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBoxSink, IsCaptionedWithTheTitleItWasGiven) {
    MessageBoxSink sink(StringId::SetupTitel);
    MessageBoxAnswerer answerer;

    // Only the icon is given; the buttons fall back to OK alone, which the last check confirms.
    sink.Show("Hallo", {MessageIcon::Warning});

    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].title, QStringLiteral("Vitrino-Manager II Setup"));
    EXPECT_EQ(answerer.Shown()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.Shown()[0].buttons, QStringList{u"OK"_s});
}

TEST(MessageBoxSink, OpensOverTheActiveWindow) {
    QWidget window;
    window.show();
    QApplication::setActiveWindow(&window);
    // Activation arrives through the event loop, so the test waits for it. Without an active
    // window the check of the parent would mean nothing, hence the ASSERT.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MessageBoxSink sink(StringId::ProgrammTitel);
    MessageBoxAnswerer answerer;

    sink.Show("Hallo", {});

    ASSERT_EQ(answerer.Shown().size(), 1u);
    EXPECT_EQ(answerer.Shown()[0].parent, &window);
}

// Records on which thread each message arrived and answers with the scripted answer.
class ThreadRecordingSink final : public MessageSink {
public:
    explicit ThreadRecordingSink(int answer) : m_answer(answer) {}
    // Takes no lock: the vectors are read after the worker has been joined, or on the same thread
    // that called Show.
    int Show(const std::string& text, const MessageStyle&) override {
        texts.push_back(text);
        threads.push_back(QThread::currentThread());
        return m_answer;
    }

    std::vector<std::string> texts;
    std::vector<QThread*> threads;

private:
    int m_answer;
};

TEST(UiThreadMessageSink, AMessageFromAnotherThreadIsShownOnTheUiThreadAndItsAnswerReturns) {
    ThreadRecordingSink shown(IDRETRY);
    UiThreadMessageSink sink(shown);
    // Zero means that no answer has come yet, which works because IDRETRY is not zero. It is
    // atomic since the worker writes it while the UI thread polls it.
    std::atomic<int> answer{0};

    std::thread worker([&] {
        // The style's default is IDCANCEL and the scripted answer IDRETRY, so the result shows
        // that the inner sink was asked.
        answer = sink.Show("vom Arbeiter", {MessageIcon::Error, MessageButtons::RetryCancel, IDCANCEL});
    });
    // The worker waits for the answer until the UI thread's event loop runs the call.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.load() != 0; }));
    // The wait is checked with EXPECT and not ASSERT: leaving the test while the thread is still
    // joinable would end the process through std::terminate.
    worker.join();
    EXPECT_EQ(answer.load(), IDRETRY);

    ASSERT_EQ(shown.threads.size(), 1u);
    // The application object lives on the UI thread, so its thread is the one to compare with.
    EXPECT_EQ(shown.threads[0], QApplication::instance()->thread());
    EXPECT_EQ(shown.texts[0], "vom Arbeiter");
}

TEST(UiThreadMessageSink, AMessageOnTheUiThreadIsShownAtOnce) {
    ThreadRecordingSink shown(IDNO);
    UiThreadMessageSink sink(shown);
    // No event loop runs here, so the call must go straight through. A blocking queued call to the
    // thread's own loop would wait for itself forever.
    EXPECT_EQ(sink.Show("sofort", {MessageIcon::Question, MessageButtons::YesNo, IDYES}), IDNO);
    EXPECT_EQ(shown.texts.size(), 1u);
}

TEST(ScopedMessageBoxes, TheCoresMessagesBecomeBoxesWhileInstalled) {
    // The outer recorder receives messages before and after the inner scope, but none from within
    // it.
    RecordingMessages before;
    {
        const ScopedMessageBoxes boxes(StringId::ProgrammTitel);
        MessageBoxAnswerer answerer({u"Nein"_s});
        // The style's default is IDYES, the click is "Nein": IDNO comes from the box.
        EXPECT_EQ(ShowMessage("Wirklich?", {MessageIcon::Question, MessageButtons::YesNo, IDYES}), IDNO);
        ASSERT_EQ(answerer.Shown().size(), 1u);
        EXPECT_EQ(answerer.Shown()[0].text, QStringLiteral("Wirklich?"));
    }
    // The boxes are gone with their scope, and the recorder that was there before gets this
    // message; "Wirklich?" is not in its list.
    ShowMessage("danach");
    EXPECT_EQ(before.Texts(), std::vector<std::string>{"danach"});
}

} // namespace
} // namespace vitrino::test
