// The program's modal message boxes: an icon and buttons for each kind of message, the
// active window as parent.
#pragma once

// Makes the messages of Userfunc (ShowErrorMessage, AskYesNo, ...) appear as message
// boxes; called once before the first window.
void InstallMessageBoxes();
