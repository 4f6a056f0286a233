/*
 * Switches the input method through fcitx5's controller on D-Bus. IsAvailable asks the bus each
 * time whether that service is registered, and UnavailableReason builds on the answer; SetOpen
 * sends its call without checking either.
 */
#include "InputMethodSwitch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

using namespace Qt::StringLiterals;

namespace {

const QString kFcitxService = u"org.fcitx.Fcitx5"_s;
const QString kFcitxPath = u"/controller"_s;
const QString kFcitxInterface = u"org.fcitx.Fcitx.Controller1"_s;
// ibus-daemon's portal on the session bus; the daemon itself has a private bus.
const QString kIBusPortalService = u"org.freedesktop.portal.IBus"_s;

bool IsRegistered(const QDBusConnection &bus, const QString &service)
{
    const QDBusConnectionInterface *interface = bus.interface();
    // The order guards the pointer, and a query that fails yields false, the same as a service
    // that is not registered.
    return bus.isConnected() && interface && interface->isServiceRegistered(service).value();
}

bool IBusInUse(const QDBusConnection &bus)
{
    // The variable also counts as IBus in use when its portal is not on the bus; it affects only
    // which reason is shown.
    return IsRegistered(bus, kIBusPortalService)
        || qEnvironmentVariable("QT_IM_MODULE") == u"ibus"_s;
}

} // namespace

InputMethodSwitch::InputMethodSwitch(const QDBusConnection &bus)
    : Bus(bus)
{ }

bool InputMethodSwitch::IsAvailable() const
{
    return IsRegistered(Bus, kFcitxService);
}

QString InputMethodSwitch::UnavailableReason() const
{
    if (IsAvailable())
        return {};
    if (IBusInUse(Bus))
        return u"IBusにはプログラムからIMEをオン/オフする方法がないため、この設定は使えません。"
               u"fcitx5を使うと有効になります。"_s;
    return u"IMEをオン/オフできる入力メソッド(fcitx5)が動いていないため、この設定は使えません。"_s;
}

QDBusPendingCall InputMethodSwitch::SetOpen(bool open) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(kFcitxService, kFcitxPath, kFcitxInterface,
                                                       open ? u"Activate"_s : u"Deactivate"_s);
    // Never start fcitx5 through bus activation just because a text box got the focus.
    call.setAutoStartService(false);
    return Bus.asyncCall(call);
}
