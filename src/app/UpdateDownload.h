#pragma once

#include "interchange/InternetUpdate.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

namespace vitrino {

// The update server over HTTP(S) with Qt's network access: every request goes to the server (no
// cache), follows redirects only within the same host and scheme, and gives up after a quiet
// minute. The calls block in a local event loop, as the update runs in the interface thread. A failure
// of the network itself is shown to the user with the system's error text.
class QtUpdateServer final : public UpdateServer {
public:
    QtUpdateServer();
    ~QtUpdateServer() override;

    FetchStatus ReadFirstLine(const std::string& url, std::string& line) override;
    FetchStatus ReadSmallFile(const std::string& url, std::size_t maxBytes, std::string& bytes) override;
    FetchStatus Open(const std::string& url) override;
    long Read(char* buffer, long size) override;
    void Close() override;

private:
    QNetworkReply* Get(const std::string& url);
    // Waits until the reply has data or is finished.
    void WaitForData(QNetworkReply* reply);
    // The reply's status once its headers (or its failure) are there.
    FetchStatus StatusOf(QNetworkReply* reply);
    FetchStatus ReadWhole(const std::string& url, std::size_t maxBytes, QByteArray& bytes);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_open;
};

} // namespace vitrino
