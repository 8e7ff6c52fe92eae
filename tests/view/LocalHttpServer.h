// A small HTTP server on 127.0.0.1 for the web-image drops: each path answers with a
// fixed response, a redirect, a long stream or nothing at all. It runs on the test's own
// thread; the download's wait lets its sockets work.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

class LocalHttpServer : public QObject {
public:
    struct Answer {
        QByteArray head;          // status line and headers, blank line included
        QByteArray body;
        qint64 nStreamBytes = 0;  // after the body, this many more bytes in 1 MiB chunks
        bool bStall = false;      // the request is read and never answered
    };

    LocalHttpServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] { Accept(); });
    }

    QByteArray Base() const { return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()); }
    void Serve(const QByteArray& path, Answer answer) { m_answers.insert(path, std::move(answer)); }

    static Answer Ok(const QByteArray& type, const QByteArray& body)
    {
        return {"HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size())
                    + "\r\nConnection: close\r\n\r\n",
                body};
    }
    static Answer Redirect(const QByteArray& location)
    {
        return {"HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", {}};
    }

private:
    void Accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
                request->append(socket->readAll());
                if (request->contains("\r\n\r\n") && !request->isEmpty())
                    Answer_(socket, request->split(' ').value(1));
            });
        }
    }

    void Answer_(QTcpSocket* socket, const QByteArray& path)
    {
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        const auto it = m_answers.constFind(path);
        const Answer answer = it == m_answers.constEnd() ? Answer{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", {}} : *it;
        if (answer.bStall)
            return;
        socket->write(answer.head + answer.body);
        if (answer.nStreamBytes <= 0) {
            socket->disconnectFromHost();
            return;
        }
        auto left = std::make_shared<qint64>(answer.nStreamBytes);
        const auto more = [socket, left] {
            if (*left <= 0 || socket->bytesToWrite() > 0)
                return;
            const qint64 n = std::min<qint64>(*left, 1 << 20);
            *left -= n;
            socket->write(QByteArray(static_cast<qsizetype>(n), 'x'));
            if (*left <= 0)
                socket->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, this, more);
    }

    QTcpServer m_server;
    QMap<QByteArray, Answer> m_answers;
};
