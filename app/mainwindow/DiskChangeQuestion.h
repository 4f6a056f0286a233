// The question when a file changed on disk since the program read or wrote it: merge the
// disk's version into ours and save, overwrite, or save ours to another file.
#pragma once

#include "EntryStore.h"

#include <QString>

class QWidget;

enum class DiskChangeKind {
    DataFile, // all four answers
    MemoFile // a memo page has no merge
};

// A modal message box (objectName "DiskChangeQuestion", buttons "MergeButton",
// "OverwriteButton", "SaveElsewhereButton", "CancelButton"); closing it cancels.
DiskChangeAnswer AskAboutChangedFile(DiskChangeKind kind, const QString &path, QWidget *parent);
