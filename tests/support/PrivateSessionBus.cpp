/*
 * Runs a dbus-daemon as a child process on configuration written into a temporary folder, and
 * opens named connections to it. Start has to succeed before Connect, because it reads the address
 * the daemon prints. Connect keeps each name so that the destructor can drop the connections
 * before it ends the daemon.
 */
#include "PrivateSessionBus.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Generous: a loaded machine may be slow to start the daemon.
constexpr int kDeadlineMs = 60000;

bool WriteFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

PrivateSessionBus::~PrivateSessionBus()
{
    for (const QString &name : Names)
        QDBusConnection::disconnectFromBus(name);
    Daemon.terminate();
    // Folder is deleted after this body, so the daemon gets time to exit while its files still
    // exist.
    Daemon.waitForFinished(kDeadlineMs);
}

bool PrivateSessionBus::Start(QString *error)
{
    const QString services = Folder.filePath(u"services"_s);
    const QString config = Folder.filePath(u"bus.conf"_s);
    // The chain stops at the first failure, so the service file is written only once its directory
    // exists.
    if (!Folder.isValid() || !QDir().mkpath(services)
        || !WriteFile(services + u"/org.fcitx.Fcitx5.service"_s,
                      u"[D-BUS Service]\nName=org.fcitx.Fcitx5\nExec=/bin/touch "_s
                          + ActivationMarker() + u'\n')
        || !WriteFile(
            config,
            u"<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
            u"1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            u"<busconfig><type>session</type><listen>unix:dir="_s
                + Folder.path() + u"</listen><auth>EXTERNAL</auth><servicedir>"_s + services
                + u"</servicedir><policy context=\"default\">"
                  u"<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                  u"<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n"_s)) {
        *error = u"cannot write the bus configuration"_s;
        return false;
    }
    // Without forking, the daemon stays the process that terminate() reaches; address output on
    // descriptor 1 is what readLine() gets.
    Daemon.start(
        u"dbus-daemon"_s,
        { u"--config-file="_s + config, u"--nofork"_s, u"--nopidfile"_s, u"--print-address=1"_s });
    // Ready when it prints its address.
    if (!QTest::qWaitFor([this] { return Daemon.canReadLine(); }, kDeadlineMs)) {
        *error = QString::fromLocal8Bit(Daemon.readAllStandardError());
        return false;
    }
    BusAddress = QString::fromUtf8(Daemon.readLine().trimmed());
    return true;
}

QDBusConnection PrivateSessionBus::Connect()
{
    // Names only grows, so its size gives an unused suffix: private-bus-0, then private-bus-1.
    const QString name = u"private-bus-"_s + QString::number(Names.size());
    Names << name;
    return QDBusConnection::connectToBus(BusAddress, name);
}

QString PrivateSessionBus::ActivationMarker() const
{
    return Folder.filePath(u"fcitx5-started"_s);
}
