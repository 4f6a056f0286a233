/*
 * Off Linux, passes a one-line activation request between two copies of the program over a local
 * socket. Listen returns a server that runs the callback when a line with the request word
 * arrives, and it listens only as long as the caller keeps that object. SendOnce connects to the
 * same path, writes the line and reports the outcome.
 */
#include "SingleInstanceSocket.h"

#ifndef Q_OS_LINUX

#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr QByteArrayView kRequest = "activate\n";
constexpr QByteArrayView kRequestWord = "activate";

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
                // Waits for the newline, so a request that arrives in two pieces is not judged by
                // its first half.
                if (socket->canReadLine() && socket->readLine().startsWith(kRequestWord))
                    onRequest();
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, read);
            // Data that came in before readyRead was connected raises no new signal, so the buffer
            // is checked once by hand.
            read();
        }
    });
    return server;
}

bool SendOnce(const QString &path)
{
    constexpr int kWaitMs = 100;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kRequest.data(), kRequest.size());
    // Blocks for up to 500 ms; true means the bytes were written, not that the other side acted on
    // them.
    const bool sent = socket.waitForBytesWritten(kWaitMs * 5);
    socket.disconnectFromServer();
    return sent;
}

} // namespace SingleInstanceSocket

#endif
