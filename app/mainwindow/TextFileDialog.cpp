/*
 * Sets up one modal file dialog for opening or saving, runs it and returns the picked path.
 */
#include "TextFileDialog.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

QString ChooseTextFile(QWidget *parent, TextFileDialogKind kind, const QString &title,
                       const QString &folder)
{
    // Both spellings of the extension, as the files come from systems that ignore case.
    QFileDialog dialog(parent, title, folder, u"テキスト (*.txt *.TXT)"_s);
    dialog.setObjectName(kind == TextFileDialogKind::Save ? u"SaveDialog1"_s : u"OpenDialog1"_s);
    dialog.setAcceptMode(kind == TextFileDialogKind::Save ? QFileDialog::AcceptSave
                                                          : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which ExistingFile would refuse when
    // opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(u"TXT"_s);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) yields an empty string, not an out-of-range access, if the list is empty.
    return dialog.selectedFiles().value(0);
}
