// Opens and closes the input method of a text control.
// Qt has no call that turns an input method's conversion on or off, and on Linux the
// input-method frameworks offer no common one either, so here both calls do nothing:
// OpenStatus reports closed and SetOpenStatus leaves the user's own choice alone. The
// week view still calls them on enter and exit, so a platform that can is a change here
// only.
#pragma once

class QWidget;

class InputMethodSwitch
{
public:
    // Whether this platform lets a program open or close the input method.
    static bool IsAvailable();
    static bool OpenStatus(const QWidget *control);
    static void SetOpenStatus(QWidget *control, bool open);
};
