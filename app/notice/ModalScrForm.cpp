/*
 * Darkens the main window in one of two ways, chosen anew at each ShowCover(): this top-level
 * window with its opacity set, or a CoverOverlay tied to the main window. SetCover() hands the
 * alpha to both, so it may be called before the choice is made, and HideCover() and Covering()
 * deal with both, whichever was shown. On X11 the choice rests on whether the compositing manager
 * selection has an owner.
 */
#include "ModalScrForm.h"

#include "CoverOverlay.h"
#include "NoticeRules.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QScreen>

#include <cstdlib>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define LV_HAVE_XCB_HEADERS 1
#endif

using namespace Qt::StringLiterals;

namespace {

#if defined(LV_HAVE_XCB_HEADERS) && QT_CONFIG(xcb)
// libxcb is loaded by Qt's xcb plugin already; its functions are looked up at run time so
// that the program links no X library of its own.
bool X11CompositorRunning()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return false;
    // Version 1 asks for libxcb.so.1, the run-time name, which is present without the development
    // package's unversioned link.
    QLibrary xcb(u"xcb"_s, 1);
    const auto internAtom
        = reinterpret_cast<decltype(&xcb_intern_atom)>(xcb.resolve("xcb_intern_atom"));
    const auto internAtomReply
        = reinterpret_cast<decltype(&xcb_intern_atom_reply)>(xcb.resolve("xcb_intern_atom_reply"));
    const auto getSelectionOwner = reinterpret_cast<decltype(&xcb_get_selection_owner)>(
        xcb.resolve("xcb_get_selection_owner"));
    const auto getSelectionOwnerReply = reinterpret_cast<decltype(&xcb_get_selection_owner_reply)>(
        xcb.resolve("xcb_get_selection_owner_reply"));
    if (!internAtom || !internAtomReply || !getSelectionOwner || !getSelectionOwnerReply)
        return false;
    xcb_connection_t *connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S0";
    // The 1 means "only if it exists": a name nobody has interned comes back as XCB_ATOM_NONE
    // instead of being created, and then no compositor can own it.
    xcb_intern_atom_reply_t *atom = internAtomReply(
        connection, internAtom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (atom == nullptr)
        return false;
    const xcb_atom_t selection = atom->atom;
    // The caller owns the replies of libxcb and frees them with free(), so the value is copied out
    // first.
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner
        = getSelectionOwnerReply(connection, getSelectionOwner(connection, selection), nullptr);
    if (owner == nullptr)
        return false;
    const bool running = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return running;
}
#endif

} // namespace

bool CompositorHonoursOpacity()
{
#if defined(LV_HAVE_XCB_HEADERS) && QT_CONFIG(xcb)
    if (QGuiApplication::platformName() == u"xcb"_s)
        return X11CompositorRunning();
#endif
    // Qt's Wayland and offscreen platforms ignore window opacity.
    return false;
}

TModalScrForm::TModalScrForm(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint)
    , MainWindow(mainWindow)
{
    setObjectName(u"ModalScrForm"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setEnabled(false);
    setWindowOpacity(0);
    // InWindowCover is still null here, so this sets only the window's own palette and opacity.
    SetCover(Qt::black, 0);
    setAutoFillBackground(true);
    resize(400, 320);
    if (MainWindow != nullptr)
        InWindowCover = new CoverOverlay(MainWindow);
}

void TModalScrForm::SetCover(const QColor &colour, int alpha)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    // Keeping the low byte holds the opacity within 0 to 1: 128 gives about 0.5, while 256 wraps
    // round to 0.
    CoverAlphaValue = alpha & 0xFF;
    setWindowOpacity(CoverAlphaValue / 255.0);
    if (InWindowCover != nullptr)
        InWindowCover->SetAlpha(CoverAlphaValue);
}

void TModalScrForm::ShowCover()
{
    // Without a main window there is no overlay and this window has to serve; that is also why the
    // else branch can use InWindowCover unchecked.
    WindowOpacity = InWindowCover == nullptr || CompositorHonoursOpacity();
    if (WindowOpacity) {
        FormShow();
        show();
    } else {
        InWindowCover->ShowCover();
        // repaint() draws at once, where update() would wait for the event loop.
        InWindowCover->repaint();
    }
}

void TModalScrForm::HideCover()
{
    hide();
    if (InWindowCover != nullptr)
        InWindowCover->HideCover();
}

bool TModalScrForm::Covering() const
{
    return isVisible() || (InWindowCover != nullptr && InWindowCover->isVisible());
}

void TModalScrForm::FormShow()
{
    if (MainWindow == nullptr)
        return;
    const QRect window = MainWindow->frameGeometry();
    const QScreen *screen = MainWindow->screen();
    const QRect monitor = screen != nullptr ? screen->geometry() : window;
    setGeometry(CoverBounds(monitor, window));
}

void TModalScrForm::FormActivate()
{
    if (Notice != nullptr && Notice->isVisible()) {
        Notice->raise();
        Notice->activateWindow();
    }
}

void TModalScrForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange is also sent when the window loses activation; only the gain may pass the
    // focus on to the notice.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}
