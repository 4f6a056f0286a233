// The memo pages: their titles and files, chosen on the options page.
#include "LorvaneForm.h"

#include "FileDialogs.h"
#include "PageControl.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

void TLorvaneForm::ConnectMemoPages()
{
    for (QLineEdit *edit : OptMemTitEdits)
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { OptMemTitEditChange(edit); });
    for (int page = 0; page < 3; ++page) {
        auto *button = findChild<QPushButton *>(u"RefMemo%1Btn"_s.arg(page + 1));
        connect(button, &QPushButton::clicked, this, [this, button] { RefMemo1BtnClick(button); });
    }
}

// A title shows its page at once; an empty one hides it.
void TLorvaneForm::OptMemTitEditChange(QLineEdit *edit)
{
    const int page = edit->property("Tag").toInt();
    if (page < 0 || page > 2)
        return;
    MemoTitle[page] = edit->text();
    const int index = RzPageControl1->IndexOf(MemoSheets[page]);
    RzPageControl1->SetCaption(index, PadTabCaption(MemoTitle[page]));
    RzPageControl1->SetTabVisible(index, !MemoTitle[page].isEmpty());
}

// Another file for a page: the old file keeps the page's text when it was typed in (a
// failed write is reported and does not stop the switch); an untouched page is not
// written, so that a file from another editor stays exactly as it was.
void TLorvaneForm::RefMemo1BtnClick(QObject *sender)
{
    const int page = sender->property("Tag").toInt();
    if (page < 0 || page > 2)
        return;
    const QString path
        = ChooseTextFile(this, TextFileDialogKind::Open, u"メモファイルの選択"_s, DataDir);
    if (path.isEmpty())
        return;
    QPlainTextEdit *memo = ToDoMemos[page];
    // Declining to overwrite another program's version keeps the page, or its text is lost.
    if (memo->document()->isModified()
        && SaveMemoPage(page, CurrentSaveOptions()) == MemoSave::Cancelled)
        return;
    memo->clear();
    MemoFile[page] = path;
    MemoEncoding[page].reset();
    OptMemFileEdits[page]->setText(path);
    LoadMemoPage(page);
    if (QFileInfo::exists(path))
        OptionChanged(sender);
    memo->document()->setModified(false);
}
