/*
 * Sets up a frameless black tool window that ignores the mouse and starts at opacity 0, so raising
 * the opacity is left to its user.
 */
#include "Modalscr.h"

using namespace Qt::StringLiterals;

TModalScrForm::TModalScrForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(u"ModalScrForm"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnabled(false);
    setWindowOpacity(0);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    resize(400, 320);
}
