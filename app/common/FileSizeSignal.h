// A file-size limit (ulimit -f) must make a save fail, not end the program.
#pragma once

// Ignores SIGXFSZ, so that a write beyond the limit returns an error (EFBIG) and the
// program's save-failed path runs instead of the process being killed with the edit
// unsaved. Called once at program start; nothing on Windows.
void IgnoreFileSizeSignal();
