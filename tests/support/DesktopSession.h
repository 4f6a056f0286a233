// A private X server with a window manager for the tests that need a real desktop: window
// frames, placement, focus and modal windows behave there as on a user's screen, which the
// offscreen platform cannot show. Each test process owns one, so parallel tests never
// share focus or placement.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class DesktopSession
{
public:
    DesktopSession() = default;
    // Stops the window manager, then the server.
    ~DesktopSession();

    DesktopSession(const DesktopSession &) = delete;
    DesktopSession &operator=(const DesktopSession &) = delete;

    // Starts Xvfb on a free display and openbox on it, and waits until the window manager
    // runs; false with the reason in error. Call before the QApplication is made.
    bool Start(QString *error);
    // ":N" of the running server.
    const QString &Display() const { return DisplayName; }

private:
    bool StartServer(QString *error);
    bool StartWindowManager(QString *error);
    QString ServerLog() const;

    QTemporaryDir Folder;
    QString DisplayName;
    pid_t ServerPid = -1;
    pid_t WindowManagerPid = -1;
};
