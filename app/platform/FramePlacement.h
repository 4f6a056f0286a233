// Places a top-level window by its outer bounds, frame included, the way settings keep
// them, and reads them back the same way, so that showing and closing a window leaves
// its stored bounds unchanged under any window manager.
// Qt takes a position as the frame's only while the native window does not exist yet, and
// the frame's size is known only once the window manager has framed the window: the
// client size is corrected at the first exposure.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

class FramePlacement : public QObject
{
public:
    // Lives as a child of the window.
    explicit FramePlacement(QWidget *window);

    // Before the window is first shown, or while it is hidden after having been shown.
    void Place(const QRect &bounds);
    // The outer bounds; for a maximised or full-screen window those it returns to.
    QRect Bounds() const;
    // The available areas of the screens (without panels), the primary screen's first.
    static QList<QRect> AvailableAreas();
    // The frame as last seen around the window in normal state; empty before.
    QMargins FrameMargins() const { return Margins; }

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void WatchWindowHandle();

    QWidget *Window;
    QMargins Margins;
    QSize PendingSize; // outer size still to be set once the frame is known
    QSize PlacedSize; // the client size set meanwhile
    bool Watching = false;
};
