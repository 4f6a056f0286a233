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

TEST_F(WindowTest, AnotherMemoFileWritesTheOldFileAndItsBackupThenShowsTheNewText)
{
    QDir(Folder.Path()).mkdir(u"backup"_s);
    QDir(Folder.Path()).mkdir(u"notes"_s);
    Folder.Write(u"LV_MEMO.TXT"_s, "old\r\n");
    Folder.Write(u"notes/todo.txt"_s, "\xEF\xBB\xBF\xE7\x89\x9B\xE4\xB9\xB3\r\nbread\r\n"); // 牛乳
    WriteSettings(u"[General]\r\nBackupDir="_s + Folder.FilePath(u"backup"_s) + u"\r\nDataDir="_s
                  + Folder.FilePath(u"notes"_s) + u"\r\n[Option]\r\nSaveUTF8=1\r\n"_s);
    auto form = Start();
    auto *button = form->findChild<QPushButton *>(u"RefMemo1Btn"_s);

    // Cancelling changes nothing and writes nothing.
    FileDialogSeen seen;
    AnswerNextFileDialog(seen, QString());
    button->click();
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, u"メモファイルの選択"_s);
    EXPECT_EQ(seen.Folder, Folder.FilePath(u"notes"_s));
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("old\r\n"));
    EXPECT_FALSE(QFile::exists(Folder.FilePath(u"backup/LV_MEMO.TXT"_s)));

    // Nothing typed, yet the old file is written (now in UTF-8) with its backup copy.
    const QString chosen = Folder.FilePath(u"notes/todo.txt"_s);
    AnswerNextFileDialog(seen, chosen);
    button->click();
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), QByteArray("\xEF\xBB\xBFold\r\n"));
    EXPECT_EQ(Folder.Read(u"backup/LV_MEMO.TXT"_s), Folder.Read(u"LV_MEMO.TXT"_s));
    EXPECT_EQ(ToDoMemo(*form, 0)->toPlainText(), u"牛乳\nbread"_s);
    EXPECT_EQ(FindControl<QLineEdit>(*form, u"OptMemFile1Edit"_s)->text(), chosen);
    EXPECT_FALSE(ToDoMemo(*form, 0)->document()->isModified());

    // A file that does not exist yet: an empty page, created only once typed in.
    const QString fresh = Folder.FilePath(u"notes/fresh.txt"_s);
    AnswerNextFileDialog(seen, fresh);
    button->click();
    EXPECT_TRUE(ToDoMemo(*form, 0)->toPlainText().isEmpty());
    EXPECT_EQ(ReadTextLines(chosen), (QStringList { u"牛乳"_s, u"bread"_s }));
    Type(ToDoMemo(*form, 0), u"x"_s);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"notes/fresh.txt"_s), QByteArray("\xEF\xBB\xBFx\r\n"));
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("MemoFile=" + fresh.toUtf8() + "\r\n"));
}
