#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vitrino::test {

// What the test server answers for one path.
struct HttpAnswer {
    HttpAnswer() = default;
    HttpAnswer(int status, QByteArray body, QByteArray extraHeaders = {}, int cutAfter = -1)
        : status(status), body(std::move(body)), extraHeaders(std::move(extraHeaders)), cutAfter(cutAfter) {}

    int status = 200;
    QByteArray body;
    QByteArray extraHeaders; // e.g. a Location header
    int cutAfter = -1;       // >= 0: the connection drops after that many body bytes
};

// A small HTTP/1.1 server on localhost that answers each request by its path and closes the connection.
class TestHttpServer {
public:
    TestHttpServer() {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Respond(socket); });
        });
    }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_server.serverPort()) + "/"; }
    std::map<QByteArray, HttpAnswer> answers;
    std::vector<QByteArray> requested;

private:
    void Respond(QTcpSocket* socket) {
        m_request[socket] += socket->readAll();
        const QByteArray& request = m_request[socket];
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        m_request.erase(socket); // a later socket may get the same address
        requested.push_back(path);
        const auto found = answers.find(path);
        const HttpAnswer answer = found == answers.end() ? HttpAnswer{404, "nicht da"} : found->second;
        QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) +
                              " X\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                              "\r\nConnection: close\r\n" + answer.extraHeaders + "\r\n";
        response += answer.cutAfter >= 0 ? answer.body.left(answer.cutAfter) : answer.body;
        socket->write(response);
        socket->disconnectFromHost();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
    std::map<QTcpSocket*, QByteArray> m_request;
};

} // namespace vitrino::test
