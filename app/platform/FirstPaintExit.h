// Start-up measurement: with LORVANE_EXIT_AT_FIRST_PAINT set in the environment, the
// process ends right after the window's first paint, writing nothing. bench/startup times
// whole processes to that moment.
#pragma once

#include <functional>

class QWidget;

// release gives back what another start would otherwise find left behind (the
// single-instance lock), as a normal end does.
void ExitAtFirstPaintIfAsked(QWidget *window, std::function<void()> release = {});
