// Opens and closes the input method of the focused text control.
// Qt has no call for this, so it goes to the input-method framework over D-Bus: fcitx5's
// controller acts on the focused input context. IBus has no such switch (its input
// contexts are always enabled, and which engine means "on" is the user's own setting), so
// with IBus, or with no framework at all, the switch is unavailable and says why.
#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QString>

class InputMethodSwitch
{
public:
    // The session bus unless a test gives a private one.
    explicit InputMethodSwitch(const QDBusConnection &bus = QDBusConnection::sessionBus());

    // Whether a framework that can be switched runs now.
    bool IsAvailable() const;
    // Why the switch is unavailable, for the option's tooltip; empty when it is available.
    QString UnavailableReason() const;
    // Asks the framework to open or close the input method; opening an open one changes
    // nothing. Asynchronous, so a framework that hangs never stalls typing; the answer is
    // only of interest to tests.
    QDBusPendingCall SetOpen(bool open) const;

private:
    QDBusConnection Bus;
};
