/*
 * Changes how the whole process reacts to one signal, except on Windows.
 */
#include "FileSizeSignal.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#endif

void IgnoreFileSizeSignal()
{
#ifndef Q_OS_WIN
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
