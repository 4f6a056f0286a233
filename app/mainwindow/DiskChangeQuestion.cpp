/*
 * Builds a modal warning box for one changed file and turns the button pressed into an answer. The
 * choices are first gathered in a list, then made into buttons in the same order, so a button's
 * position leads back to its answer. The kind of file decides whether merging is offered and
 * explained.
 */
#include "DiskChangeQuestion.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

DiskChangeAnswer AskAboutChangedFile(DiskChangeKind kind, const QString &path, QWidget *parent)
{
    const bool dataFile = kind == DiskChangeKind::DataFile;
    QMessageBox box(parent);
    box.setObjectName(u"DiskChangeQuestion"_s);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(u"確認"_s);
    box.setText(
        u"%1 [%2] は、読み込んだ後に他のプログラムによって変更されています。\n"
        u"このまま保存すると、その変更が失われます。どうしますか?"_s.arg(
            dataFile ? u"データファイル"_s : u"メモファイル"_s, QDir::toNativeSeparators(path)));
    QString details;
    if (dataFile)
        details += u"マージして保存: ファイルの予定をこちらに取り込んでから保存します"
                   u"(同じ日の予定はつなげます)。\n"_s;
    details += u"上書き保存: ファイルをこちらの内容で置き換えます。\n"
               u"別のファイルに保存: ファイルはそのままにして、こちらの内容を別のファイルに"
               u"保存します。"_s;
    box.setInformativeText(details);

    struct Choice
    {
        QString Caption;
        QString Name;
        QMessageBox::ButtonRole Role;
        DiskChangeAnswer Answer;
    };
    QList<Choice> choices;
    if (dataFile)
        choices.append({ u"マージして保存"_s, u"MergeButton"_s, QMessageBox::AcceptRole,
                         DiskChangeAnswer::Merge });
    choices.append({ u"上書き保存"_s, u"OverwriteButton"_s, QMessageBox::DestructiveRole,
                     DiskChangeAnswer::Overwrite });
    choices.append({ u"別のファイルに保存..."_s, u"SaveElsewhereButton"_s, QMessageBox::ActionRole,
                     DiskChangeAnswer::SaveElsewhere });
    choices.append(
        { u"キャンセル"_s, u"CancelButton"_s, QMessageBox::RejectRole, DiskChangeAnswer::Cancel });
    QList<QPushButton *> buttons;
    for (const Choice &choice : choices) {
        QPushButton *button = box.addButton(choice.Caption, choice.Role);
        button->setObjectName(choice.Name);
        buttons.append(button);
    }
    // The order of the list matters here: the first choice answers Enter and the last answers Esc
    // or the window's close button, so cancel must stay last.
    box.setDefaultButton(buttons.first());
    box.setEscapeButton(buttons.last());
    box.exec();
    // Both lists share their indexes: with a memo file, position 1 is saving elsewhere, while with
    // a data file it is overwriting. A null or unknown button gives -1, which counts as cancel.
    const qsizetype chosen = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
    return chosen < 0 ? DiskChangeAnswer::Cancel : choices[chosen].Answer;
}
