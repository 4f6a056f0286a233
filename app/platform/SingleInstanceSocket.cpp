/*
 * Repeats SendOnce until it succeeds or the deadline passes, with at least one try.
 */
#include "SingleInstanceSocket.h"

#include <QThread>

#include <algorithm>

namespace SingleInstanceSocket {

bool Ask(const QString &path, QDeadlineTimer deadline)
{
    constexpr qint64 kRetryMs = 100;
    for (;;) {
        if (SendOnce(path))
            return true;
        if (deadline.hasExpired())
            return false;
        // With 30 ms left it sleeps 30, not 100.
        QThread::msleep(std::clamp<qint64>(deadline.remainingTime(), 0, kRetryMs));
    }
}

} // namespace SingleInstanceSocket
