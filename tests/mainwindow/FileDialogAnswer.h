// Answers the next modal file dialog of the window: names a path (a file, or a folder for
// the folder chooser) or cancels, and records the dialog's title and start folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

struct FileDialogSeen
{
    bool Shown = false;
    QString Title;
    QString Folder;
};

// An empty path cancels.
inline void AnswerNextFileDialog(FileDialogSeen &seen, const QString &path)
{
    QTimer::singleShot(0, [&seen, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = { true, dialog->windowTitle(), dialog->directory().absolutePath() };
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // A save dialog would ask before replacing the file: the answer is yes.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
