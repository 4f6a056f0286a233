// A dbus-daemon of a test's own, so no real input-method framework (and no user's bus) is
// needed or touched. Its service folder would start "fcitx5" on demand: a test can check
// that nothing asked for that.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

class PrivateSessionBus
{
public:
    PrivateSessionBus() = default;
    PrivateSessionBus(const PrivateSessionBus &) = delete;
    PrivateSessionBus &operator=(const PrivateSessionBus &) = delete;
    ~PrivateSessionBus();

    // False, with the reason, when the daemon does not come up.
    bool Start(QString *error);
    QString Address() const { return BusAddress; }
    // A new connection of this process to the bus.
    QDBusConnection Connect();
    // Exists once the bus has started the stand-in "fcitx5".
    QString ActivationMarker() const;

private:
    QTemporaryDir Folder;
    QProcess Daemon;
    QString BusAddress;
    QStringList Names;
};

// Stands in for fcitx5's controller and records what it was asked.
class FcitxController : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fcitx.Fcitx.Controller1")

public:
    QStringList Calls;

public slots:
    void Activate() { Calls << QStringLiteral("Activate"); }
    void Deactivate() { Calls << QStringLiteral("Deactivate"); }
};
