#include "FramePlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

FramePlacement::FramePlacement(QWidget *window)
    : QObject(window)
    , Window(window)
{ }

void FramePlacement::Place(const QRect &bounds)
{
    Window->resize(bounds.size().shrunkBy(Margins));
    if (!Window->testAttribute(Qt::WA_WState_Created)) {
        // Moved before it exists, a window takes the position as its frame's.
        Window->move(bounds.topLeft());
        Window->winId();
    } else {
        Window->windowHandle()->setFramePosition(bounds.topLeft());
    }
    WatchWindowHandle();
    PendingSize = QSize();
    if (!Margins.isNull())
        return;
    // Some platforms know the frame as soon as the window exists; a window manager tells
    // it only once it has framed the window.
    const QMargins known = Window->windowHandle()->frameMargins();
    if (!known.isNull()) {
        Margins = known;
        Window->resize(bounds.size().shrunkBy(known));
    } else {
        PendingSize = bounds.size();
        PlacedSize = Window->size();
    }
}

QRect FramePlacement::Bounds() const
{
    if (Window->isMaximized() || Window->isFullScreen())
        return Window->normalGeometry().marginsAdded(Margins);
    return Window->frameGeometry();
}

QList<QRect> FramePlacement::AvailableAreas()
{
    QList<QRect> areas;
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    }
    return areas;
}

void FramePlacement::WatchWindowHandle()
{
    if (Watching || !Window->windowHandle())
        return;
    Window->windowHandle()->installEventFilter(this);
    Watching = true;
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    const QWindow *handle = Window->windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()
        && !(Window->isMaximized() || Window->isFullScreen())) {
        const QMargins margins = handle->frameMargins();
        if (!margins.isNull()) {
            Margins = margins;
            // Unless the window was resized meanwhile; the window manager keeps the
            // frame's corner where it is.
            if (PendingSize.isValid() && Window->size() == PlacedSize)
                Window->resize(PendingSize.shrunkBy(margins));
            PendingSize = QSize();
        }
    }
    return QObject::eventFilter(watched, event);
}
