// The input-method switch against stand-ins on a private session bus, so no real framework
// (and no user's bus) is needed or touched.
#include "InputMethodSwitch.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Generous: a loaded machine may be slow to start the daemon or deliver a call.
constexpr int kDeadlineMs = 60000;

// Stands in for fcitx5's controller and records what it was asked.
class FcitxController : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.fcitx.Fcitx.Controller1")

public:
    QStringList Calls;

public slots:
    void Activate() { Calls << u"Activate"_s; }
    void Deactivate() { Calls << u"Deactivate"_s; }
};

// A dbus-daemon of its own, with a service file that would start "fcitx5" on demand: the
// switch must never start one.
class PrivateBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        const QString services = Folder.filePath(u"services"_s);
        ASSERT_TRUE(QDir().mkpath(services));
        WriteFile(services + u"/org.fcitx.Fcitx5.service"_s,
                  u"[D-BUS Service]\nName=org.fcitx.Fcitx5\nExec=/bin/touch "_s + Started()
                      + u'\n');
        const QString config = Folder.filePath(u"bus.conf"_s);
        WriteFile(config,
                  u"<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                  u"1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                  u"<busconfig><type>session</type><listen>unix:dir="_s
                      + Folder.path() + u"</listen><auth>EXTERNAL</auth><servicedir>"_s + services
                      + u"</servicedir><policy context=\"default\">"
                        u"<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                        u"<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n"_s);
        Daemon.start(u"dbus-daemon"_s,
                     { u"--config-file="_s + config, u"--nofork"_s, u"--nopidfile"_s,
                       u"--print-address=1"_s });
        // Ready when it prints its address.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Daemon.canReadLine(); }, kDeadlineMs))
            << Daemon.readAllStandardError().toStdString();
        Address = QString::fromUtf8(Daemon.readLine().trimmed());
    }

    void TearDown() override
    {
        for (const QString &name : Names)
            QDBusConnection::disconnectFromBus(name);
        Daemon.terminate();
        Daemon.waitForFinished(kDeadlineMs);
    }

    QDBusConnection Connect()
    {
        const QString name = u"private-bus-"_s + QString::number(Names.size());
        Names << name;
        return QDBusConnection::connectToBus(Address, name);
    }

    QString Started() const { return Folder.filePath(u"fcitx5-started"_s); }

    static void WriteFile(const QString &path, const QString &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir Folder;
    QProcess Daemon;
    QString Address;
    QStringList Names;
};

} // namespace

TEST_F(PrivateBus, WithoutFrameworkUnavailableSaysWhyAndStartsNone)
{
    const InputMethodSwitch imeSwitch(Connect());
    EXPECT_FALSE(imeSwitch.IsAvailable());
    EXPECT_TRUE(imeSwitch.UnavailableReason().contains(u"fcitx5"_s));

    QDBusPendingCall call = imeSwitch.SetOpen(true);
    call.waitForFinished();
    // Bus activation would have run the service file and answered only after it.
    EXPECT_EQ(call.error().name().toStdString(), "org.freedesktop.DBus.Error.NameHasNoOwner");
    EXPECT_FALSE(QFile::exists(Started()));
}

TEST_F(PrivateBus, UnderIBusTheReasonNamesIt)
{
    QDBusConnection portal = Connect();
    ASSERT_TRUE(portal.registerService(u"org.freedesktop.portal.IBus"_s));
    const InputMethodSwitch imeSwitch(Connect());
    EXPECT_FALSE(imeSwitch.IsAvailable());
    EXPECT_TRUE(imeSwitch.UnavailableReason().contains(u"IBus"_s));
}

TEST_F(PrivateBus, Fcitx5IsActivatedAndDeactivatedInOrder)
{
    FcitxController controller;
    QDBusConnection service = Connect();
    ASSERT_TRUE(
        service.registerObject(u"/controller"_s, &controller, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(u"org.fcitx.Fcitx5"_s));

    const InputMethodSwitch imeSwitch(Connect());
    EXPECT_TRUE(imeSwitch.IsAvailable());
    EXPECT_TRUE(imeSwitch.UnavailableReason().isEmpty());
    imeSwitch.SetOpen(true);
    imeSwitch.SetOpen(false);
    imeSwitch.SetOpen(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return controller.Calls.size() == 3; }, kDeadlineMs));
    EXPECT_EQ(controller.Calls, (QStringList { u"Activate"_s, u"Deactivate"_s, u"Activate"_s }));
}

#include "InputMethodSwitchTest.moc"
