/*
 * Turns a set of options into one modal file dialog and returns the chosen path. ChooseTextFile
 * only fills in the options for text files and passes them to ChooseFile.
 */
#include "FileDialogs.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

QString ChooseFile(QWidget *parent, const FileDialogOptions &options)
{
    const bool save = options.Kind == FileDialogKind::Save;
    QFileDialog dialog(parent, options.Title, options.Folder, options.Filter);
    // The object name tells the two dialogs apart, and both open kinds share one.
    dialog.setObjectName(save ? u"SaveDialog1"_s : u"OpenDialog1"_s);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only OpenExisting insists on a file that is there; Open and Save also accept a new name.
    dialog.setFileMode(options.Kind == FileDialogKind::OpenExisting ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
    // With "TXT", a typed "plan" comes back as "plan.TXT".
    dialog.setDefaultSuffix(options.DefaultSuffix);
    if (!options.Preselect.isEmpty())
        dialog.selectFile(options.Preselect);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString ChooseTextFile(QWidget *parent, TextFileDialogKind kind, const QString &title,
                       const QString &folder)
{
    // Both spellings of the extension, as the files come from systems that ignore case.
    return ChooseFile(
        parent,
        { kind == TextFileDialogKind::Save ? FileDialogKind::Save : FileDialogKind::Open,
          title,
          folder,
          u"テキスト (*.txt *.TXT)"_s,
          u"TXT"_s,
          {} });
}
