#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <functional>

// A small HTTP server on 127.0.0.1 inside the test program. Every request
// gets the same answer.
class LocalServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        bool sizeKnown = true; // send Content-Length; otherwise end by closing
        qsizetype sendOnly = -1; // send this many body bytes and then nothing more
        bool silent = false; // read the request and never answer
    };

    LocalServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &LocalServer::accept);
    }

    Answer answer;
    int requests = 0;

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

    // A loopback address where nothing listens.
    static QUrl refusingBase()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    }

    // Sends count more of the body bytes held back by sendOnly (-1: the
    // rest, which ends the answer).
    void release(qsizetype count = -1)
    {
        for (auto it = m_held.begin(); it != m_held.end();) {
            QTcpSocket *socket = it->first;
            if (!socket) {
                it = m_held.erase(it);
                continue;
            }
            const qsizetype rest = answer.body.size() - it->second;
            const qsizetype now = count < 0 ? rest : qMin(count, rest);
            socket->write(answer.body.mid(it->second, now));
            it->second += now;
            if (it->second < answer.body.size()) {
                ++it;
                continue;
            }
            if (!answer.sizeKnown)
                socket->disconnectFromHost();
            it = m_held.erase(it);
        }
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || request.startsWith("done"))
            return;
        request = "done";
        ++requests;
        if (answer.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + " Status\r\n";
        head += "Content-Type: text/html\r\n";
        if (answer.sizeKnown)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        if (answer.sendOnly >= 0) {
            socket->write(head + answer.body.left(answer.sendOnly));
            m_held.append({ socket, answer.sendOnly });
            return;
        }
        socket->write(head + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_requests;
    QList<std::pair<QPointer<QTcpSocket>, qsizetype>> m_held;
};

// An event loop for the tests that need no widgets.
inline void ensureCoreApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "update_tests";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *application = new QCoreApplication(argc, argv);
    Q_UNUSED(application);
}

// Runs the event loop until done() holds or timeoutMs has passed.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}
