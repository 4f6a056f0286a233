// Process entry of Lorvane.
#include "LorvaneProgram.h"
#include "ProgramLocation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return RunLorvane(app, ProgramLocation::FromApplication());
}
