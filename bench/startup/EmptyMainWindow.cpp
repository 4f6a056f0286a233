// The yardstick of start-up: an empty Qt main window of the program's default size, ended
// at its first paint in the same way as the program.
#include "FirstPaintExit.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(720, 540);
    ExitAtFirstPaintIfAsked(&window);
    window.show();
    return QApplication::exec();
}
