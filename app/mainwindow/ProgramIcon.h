// The program's icon, for all its windows. Decoding it is no part of the main window's
// first paint: it is set once that paint is done, or at once when another window shows
// before it (a message at start-up, the notice).
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class ProgramIcon : public QObject
{
public:
    // Watches the application's windows from now on.
    ProgramIcon();

    // The main window, whose first paint the icon waits for.
    void FollowMainWindow(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply();

    QPointer<QWidget> MainWindow;
    QTimer AfterPaint;
    bool Applied = false;
};
