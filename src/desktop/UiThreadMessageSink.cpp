/*
 * Forwards a message directly or through the application's event loop, depending on the calling
 * thread.
 */
#include "UiThreadMessageSink.h"

#include <QCoreApplication>
#include <QThread>

namespace vitrino {

int UiThreadMessageSink::Show(const std::string& text, const MessageStyle& style) {
    QCoreApplication* application = QCoreApplication::instance();
    // A blocking queued call to one's own thread would deadlock, so the UI thread calls directly.
    if (!application || QThread::currentThread() == application->thread())
        return m_shownBy.Show(text, style);
    int answer = style.defaultAnswer;
    QMetaObject::invokeMethod(
        application, [&] { return m_shownBy.Show(text, style); }, Qt::BlockingQueuedConnection, &answer);
    return answer;
}

} // namespace vitrino
