// The program's run, from the single-instance check to the end of the event loop; apart
// from main so that tests run exactly this.
#pragma once

class ProgramLocation;
class QApplication;

// Sets up the process (one copy per user, termination, Qt's texts, fonts), shows the
// windows on the files of location and runs the event loop; returns the process's exit
// code.
int RunLorvane(QApplication &app, const ProgramLocation &location);
