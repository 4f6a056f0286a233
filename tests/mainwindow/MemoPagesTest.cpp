// The memo pages driven from the options page: titles show and hide their pages, and the
// "..." buttons move a page to another file.
#include "FindControl.h"
#include "WindowFixture.h"

#include "FileDialogAnswer.h"
#include "PageControl.h"
#include "TextFile.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void TypeTitle(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(WindowTest, TypingATitleShowsItsPageAtOnceAndClearingItHidesThePage)
{
    auto form = Start();
    PageControl *pages = FindControl<PageControl>(*form, u"RzPageControl1"_s);
    pages->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
    const int page2 = pages->IndexOf(MemoSheet(*form, 1));
    ASSERT_FALSE(pages->IsTabVisible(page2));

    TypeTitle(FindControl<QLineEdit>(*form, u"OptMemTit2Edit"_s), u"買い物"_s);
    EXPECT_TRUE(pages->IsTabVisible(page2));
    EXPECT_EQ(pages->Caption(page2), form->PadTabCaption(u"買い物"_s));
    EXPECT_EQ(pages->ActivePage(),
              FindControl<QWidget>(*form, u"OptSheet"_s)); // the options page stays open
    QAction *showPage2 = form->findChild<QAction *>(u"ChgMemoYAction"_s);
    showPage2->trigger();
    EXPECT_EQ(pages->ActivePage(), MemoSheet(*form, 1));

    // Cleared while shown: the tab goes, another page is shown, the shortcut does nothing.
    FindControl<QLineEdit>(*form, u"OptMemTit2Edit"_s)->clear();
    EXPECT_FALSE(pages->IsTabVisible(page2));
    EXPECT_NE(pages->ActivePage(), MemoSheet(*form, 1));
    pages->SetActivePage(FindControl<QWidget>(*form, u"WeekSheet"_s));
    showPage2->trigger();
    EXPECT_EQ(pages->ActivePage(), FindControl<QWidget>(*form, u"WeekSheet"_s));

    ASSERT_TRUE(form->close());
    const QByteArray settings = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(settings.contains("MemoTitle2=\r\n"));
}

TEST_F(WindowTest, AnotherMemoFileWritesTheOldFileOnlyWhenTypedInThenShowsTheNewText)
{
    QDir(Folder.Path()).mkdir(u"backup"_s);
    QDir(Folder.Path()).mkdir(u"notes"_s);
    Folder.Write(u"LV_MEMO.TXT"_s, "old\r\n");
    Folder.Write(u"notes/todo.txt"_s, "\xEF\xBB\xBF\xE7\x89\x9B\xE4\xB9\xB3\r\nbread\r\n"); // 牛乳
    const QByteArray fromEditor = "\xE7\x89\x9B\xE4\xB9\xB3\nbread"; // UTF-8, LF, no BOM
    Folder.Write(u"notes/editor.txt"_s, fromEditor);
    WriteSettings(u"[General]\r\nBackupDir="_s + Folder.FilePath(u"backup"_s) + u"\r\nDataDir="_s
                  + Folder.FilePath(u"notes"_s) + u"\r\n[Option]\r\nSaveUTF8=1\r\n"_s);
    auto form = Start();
    auto *button = form->findChild<QPushButton *>(u"RefMemo1Btn"_s);
    QPlainTextEdit *memo = ToDoMemo(*form, 0);
    auto *pathEdit = FindControl<QLineEdit>(*form, u"OptMemFile1Edit"_s);

    // Cancelling changes nothing and writes nothing.
    FileDialogSeen seen;
    AnswerNextFileDialog(seen, QString());
    button->click();
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, u"メモファイルの選択"_s);
    EXPECT_EQ(seen.Folder, Folder.FilePath(u"notes"_s));
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("old\r\n"));
    EXPECT_FALSE(QFile::exists(Folder.FilePath(u"backup/LV_MEMO.TXT"_s)));

    // Nothing typed: the old file is left as it was.
    const QString chosen = Folder.FilePath(u"notes/todo.txt"_s);
    AnswerNextFileDialog(seen, chosen);
    button->click();
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("old\r\n"));
    EXPECT_FALSE(QFile::exists(Folder.FilePath(u"backup/LV_MEMO.TXT"_s)));
    EXPECT_EQ(memo->toPlainText(), u"牛乳\nbread"_s);
    EXPECT_EQ(pathEdit->text(), chosen);
    EXPECT_FALSE(memo->document()->isModified());

    // Typed in: the old file is written with its backup copy before the switch.
    Type(memo, u"x"_s);
    AnswerNextFileDialog(seen, Folder.FilePath(u"notes/editor.txt"_s));
    button->click();
    EXPECT_EQ(ReadTextLines(chosen), (QStringList { u"x牛乳"_s, u"bread"_s }));
    EXPECT_EQ(Folder.Read(u"backup/todo.txt"_s), Folder.Read(u"notes/todo.txt"_s));
    EXPECT_EQ(memo->toPlainText(), u"牛乳\nbread"_s);

    // A file that does not exist yet: an empty page, created only once typed in; the
    // editor's file, shown and left, is byte for byte what the editor wrote.
    const QString fresh = Folder.FilePath(u"notes/fresh.txt"_s);
    AnswerNextFileDialog(seen, fresh);
    button->click();
    EXPECT_EQ(Folder.Read(u"notes/editor.txt"_s), fromEditor);
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    Type(memo, u"x"_s);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"notes/fresh.txt"_s), QByteArray("\xEF\xBB\xBFx\r\n"));
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("MemoFile=" + fresh.toUtf8() + "\r\n"));
}

// A memo file written by a Linux editor is UTF-8 without BOM, an old one Windows-31J: an
// edit keeps each in its own encoding, and an untouched page is never rewritten.
TEST_F(WindowTest, MemoFilesKeepTheirEncoding)
{
    const QByteArray utf8 = "\xE7\x89\x9B\xE4\xB9\xB3\n"; // 牛乳, LF only
    const QByteArray ansi = "\x8B\x8D\x93\xFB\r\n"; // 牛乳 in Windows-31J
    Folder.Write(u"LV_MEMO.TXT"_s, utf8);
    Folder.Write(u"LV_MEMO2.TXT"_s, ansi);
    Folder.Write(u"LV_MEMO3.TXT"_s, utf8);
    WriteSettings(u"[General]\r\nMemoTitle2=two\r\nMemoTitle3=three\r\n"_s);
    auto form = Start();
    for (const int page : { 0, 1 }) {
        QPlainTextEdit *memo = ToDoMemo(*form, page);
        EXPECT_EQ(memo->toPlainText(), u"牛乳"_s);
        Type(memo, u"x"_s);
    }
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("x\xE7\x89\x9B\xE4\xB9\xB3\r\n"));
    EXPECT_EQ(Folder.Read(u"LV_MEMO2.TXT"_s), QByteArray("x\x8B\x8D\x93\xFB\r\n"));
    EXPECT_EQ(Folder.Read(u"LV_MEMO3.TXT"_s), utf8);
}
