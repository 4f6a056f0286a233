#include "ProgramIcon.h"

#include "ResourcePixmap.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int kUnpaintedWaitMs = 500;

} // namespace

ProgramIcon::ProgramIcon()
{
    // When the event loop has nothing else left to do after the paint.
    AfterPaint.setSingleShot(true);
    AfterPaint.setInterval(0);
    connect(&AfterPaint, &QTimer::timeout, this, &ProgramIcon::Apply);
    qApp->installEventFilter(this);
}

void ProgramIcon::FollowMainWindow(QWidget *window)
{
    MainWindow = window;
}

bool ProgramIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && watched != MainWindow
        && static_cast<QWidget *>(watched)->isWindow()) {
        // Still hidden from the screen: the icon is there when it appears.
        Apply();
    } else if (event->type() == QEvent::Paint && watched == MainWindow) {
        AfterPaint.start();
    } else if (event->type() == QEvent::Show && watched == MainWindow) {
        // A window that is not painted at once (shown on another desktop) gets it anyway.
        QTimer::singleShot(kUnpaintedWaitMs, this, &ProgramIcon::Apply);
    }
    return false;
}

void ProgramIcon::Apply()
{
    if (Applied)
        return;
    Applied = true;
    qApp->removeEventFilter(this);
    QApplication::setWindowIcon(QIcon(ResourcePixmap(u":/icons/lorvane.png"_s)));
}
