// Process entry of Lorvane.
#include "LorvaneProgram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunLorvane(app);
}
