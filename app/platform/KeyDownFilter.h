// Hands a widget's key presses to a handler first; the handler consumes a key by
// returning true. The window's own handlers (a Delete that clears an edit, Enter in a
// list) hang on this, one filter per watched widget, owned by that widget.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class KeyDownFilter : public QObject
{
public:
    using Handler = std::function<bool(QKeyEvent *event)>;

    // Installs itself on the widget, as the widget's child.
    static void Install(QWidget *widget, Handler handler);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyDownFilter(QWidget *widget, Handler handler);

    Handler OnKeyDown;
};
