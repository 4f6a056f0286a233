// The black cover laid over the main window while the notice is up. It takes no mouse or
// keyboard input; its opacity is set before each showing.
#pragma once

#include <QWidget>

class TModalScrForm : public QWidget
{
    Q_OBJECT

public:
    explicit TModalScrForm(QWidget *parent = nullptr);
};
