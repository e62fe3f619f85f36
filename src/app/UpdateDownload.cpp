/*
 * Fetches files through Qt's asynchronous network access and makes each call blocking by waiting
 * in a local event loop. Small files are collected in memory up to a limit, while a streamed file
 * is opened, read in pieces and closed, with m_open holding its reply between calls. Both ways
 * settle the reply's status first, which separates a network failure from a server without a
 * usable file.
 */
#include "UpdateDownload.h"

#include "platform/Messages.h"
#include "qt/QtText.h"
#include "res/MessageStyles.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace vitrino {
namespace {

// Counts the time without any transfer, not the whole duration, so a slow download that keeps
// moving is not cut off.
constexpr int kQuietTimeoutMs = 60'000;

// Qt's network errors below 100 are the connection's own (refused, unknown host, timeout ...);
// a redirect elsewhere counts as the server not having the file.
bool IsNetworkFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return false;
    default:
        // ContentAccessDenied is 201, so the proxy errors from 101 to 199 count as network
        // failures too. The redirect errors are below it as well and need their own cases above.
        return error < QNetworkReply::ContentAccessDenied;
    }
}

} // namespace

QtUpdateServer::QtUpdateServer() = default;

QtUpdateServer::~QtUpdateServer() {
    Close();
}

QNetworkReply* QtUpdateServer::Get(const std::string& url) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kQuietTimeoutMs);
    return m_network.get(request);
}

void QtUpdateServer::WaitForData(QNetworkReply* reply) {
    // Without this check the loop could wait for a signal that has already been sent.
    if (reply->bytesAvailable() > 0 || reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // User input stays queued during the wait, so a click cannot start another command in the
    // middle of a download.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

FetchStatus QtUpdateServer::StatusOf(QNetworkReply* reply) {
    WaitForData(reply);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without an HTTP status the server never answered; only then is the user shown the error
    // text.
    if (!status.isValid() && IsNetworkFailure(reply->error())) {
        ShowMessage(FromQString(reply->errorString()), message_style::kFault);
        return FetchStatus::NetworkError;
    }
    // Once there is a status, a network error means that the connection broke after the answer:
    // 200 and then a lost connection is still Ok here, while 404 is Unavailable.
    if (!status.isValid() || status.toInt() >= 300 ||
        (reply->error() != QNetworkReply::NoError && !IsNetworkFailure(reply->error())))
        return FetchStatus::Unavailable;
    return FetchStatus::Ok; // the server answered; a body that breaks off shows while it is read
}

FetchStatus QtUpdateServer::ReadWhole(const std::string& url, std::size_t maxBytes, QByteArray& bytes) {
    const std::unique_ptr<QNetworkReply> reply(Get(url));
    FetchStatus status = StatusOf(reply.get());
    while (status == FetchStatus::Ok) {
        const bool finished = reply->isFinished(); // before reading: a finished reply holds all its data
        bytes += reply->readAll();
        // Checked after each piece, so an oversized file is given up before it is read to its end;
        // exactly maxBytes still passes.
        if (static_cast<std::size_t>(bytes.size()) > maxBytes)
            return FetchStatus::Unavailable;
        if (finished)
            break;
        WaitForData(reply.get());
    }
    if (status == FetchStatus::Ok && reply->error() != QNetworkReply::NoError)
        status = FetchStatus::Unavailable; // broke off on the way: not the whole file
    return status;
}

FetchStatus QtUpdateServer::ReadFirstLine(const std::string& url, std::string& line) {
    constexpr std::size_t kVersionFileLimit = 64 * 1024; // a number and a line break
    QByteArray bytes;
    const FetchStatus status = ReadWhole(url, kVersionFileLimit, bytes);
    if (status == FetchStatus::Ok)
        line = bytes.left(bytes.indexOf('\n')).toStdString();
    return status;
}

FetchStatus QtUpdateServer::ReadSmallFile(const std::string& url, std::size_t maxBytes, std::string& bytes) {
    QByteArray read;
    const FetchStatus status = ReadWhole(url, maxBytes, read);
    if (status == FetchStatus::Ok)
        bytes = read.toStdString();
    return status;
}

FetchStatus QtUpdateServer::Open(const std::string& url) {
    Close();
    m_open = Get(url);
    const FetchStatus status = StatusOf(m_open);
    if (status != FetchStatus::Ok)
        Close();
    return status;
}

// Returns the number of bytes read, 0 at the end of a complete file, and -1 if nothing is open or
// the transfer failed. Data already received is handed out before an error is reported.
long QtUpdateServer::Read(char* buffer, long size) {
    if (!m_open)
        return -1;
    WaitForData(m_open);
    if (m_open->bytesAvailable() > 0)
        return static_cast<long>(m_open->read(buffer, size));
    return m_open->error() == QNetworkReply::NoError ? 0 : -1;
}

void QtUpdateServer::Close() {
    if (m_open) {
        m_open->abort();
        // If no event loop runs the deferred deletion, the reply is still deleted with m_network,
        // its parent.
        m_open->deleteLater();
    }
    m_open = nullptr;
}

} // namespace vitrino
