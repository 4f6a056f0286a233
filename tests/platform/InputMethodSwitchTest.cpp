// The input-method switch against stand-ins on a private session bus, so no real framework
// (and no user's bus) is needed or touched.
#include "InputMethodSwitch.h"
#include "PrivateSessionBus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Generous: a loaded machine may be slow to deliver a call.
constexpr int kDeadlineMs = 60000;

class PrivateBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(Bus.Start(&error)) << error.toStdString();
    }

    QDBusConnection Connect() { return Bus.Connect(); }
    QString Started() const { return Bus.ActivationMarker(); }

    PrivateSessionBus Bus;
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
