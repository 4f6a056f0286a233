// Start-up measurement: with LORVANE_EXIT_AT_FIRST_PAINT set in the environment, the
// process ends right after the window's first paint, writing nothing. bench/startup times
// whole processes to that moment.
#pragma once

class QWidget;

void ExitAtFirstPaintIfAsked(QWidget *window);
