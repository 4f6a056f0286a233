#include "SingleInstanceSocket.h"

#ifndef Q_OS_LINUX

#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

namespace {

constexpr QByteArrayView kRequest = "activate\n";
constexpr QByteArrayView kRequestWord = "activate";
constexpr int kRetryMs = 100;

} // namespace

namespace SingleInstanceSocket {

std::unique_ptr<QObject> Listen(const QString &path, std::function<void()> onRequest)
{
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Our caller holds the lock, so a file here is the leftover of a killed copy.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qWarning("Single-instance server not listening: %s", qPrintable(server->errorString()));
        return nullptr;
    }
    QLocalServer *listener = server.get();
    QObject::connect(listener, &QLocalServer::newConnection, listener, [listener, onRequest] {
        while (QLocalSocket *socket = listener->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto read = [socket, onRequest] {
                if (socket->canReadLine() && socket->readLine().startsWith(kRequestWord))
                    onRequest();
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
            read();
        }
    });
    return server;
}

bool Ask(const QString &path, QDeadlineTimer deadline)
{
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (socket.waitForConnected(kRetryMs)) {
            socket.write(kRequest.data(), kRequest.size());
            const bool sent = socket.waitForBytesWritten(kRetryMs * 5);
            socket.disconnectFromServer();
            if (sent)
                return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 0, kRetryMs));
    }
}

} // namespace SingleInstanceSocket

#endif
