// The local socket that carries a later copy's request to the first copy. On Linux it is a
// Unix-domain socket of our own, so the program needs no networking library for it;
// elsewhere it is Qt Network's local socket.
#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace SingleInstanceSocket {

// Listens at `path`, which only this user can connect to, and calls `onRequest` in this
// thread for each request received. A file already at `path` is removed first, so only the
// holder of the single-instance lock may call this. Destroying the listener removes the
// socket file. Null, with a warning, when it cannot listen.
std::unique_ptr<QObject> Listen(const QString &path, std::function<void()> onRequest);

// One try at sending the request to the copy listening at `path`; true once it was sent.
bool SendOnce(const QString &path);

// Sends the request, trying again until `deadline` while nothing listens there yet.
bool Ask(const QString &path, QDeadlineTimer deadline);

} // namespace SingleInstanceSocket
