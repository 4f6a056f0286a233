// Process entry of Lorvane.
#include "FileSizeSignal.h"
#include "LorvaneProgram.h"
#include "ProgramLocation.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A file-size limit then fails a save with an error instead of ending the program.
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    return RunLorvane(app, ProgramLocation::FromApplication());
}
