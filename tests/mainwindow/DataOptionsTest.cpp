// The data page of the options driven as a user drives it: another data file, the backup
// folder, the calendar information file, merging and archiving.
#include "FindControl.h"
#include "WindowFixture.h"

#include "FileDialogAnswer.h"
#include "PageControl.h"
#include "TextFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Drives the data page of the options through its buttons and fields and checks the results in the
// window, the data store and the files on disk. A test writes its input files and a fixed
// DebugTime, opens the form through StartOnDataPage, then lets Choose press a button and answer
// the dialog that opens. Effects are read back from the store's lines, the week cells, the edit
// fields and the recorded messages. What belongs in the settings file is checked after the form
// has closed, because closing writes it.
QByteArray Utf8File(const QString &text)
{
    // EF BB BF is the UTF-8 byte order mark. It goes in front after the conversion, as raw bytes,
    // so toUtf8 cannot re-encode it.
    return text.toUtf8().prepend("\xEF\xBB\xBF");
}

// Keeps the order of the box, so a comparison with an expected list checks the sorting as well as
// the content.
QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

class DataOptionsTest : public WindowTest
{
protected:
    // The outer page has to be active before its inner control is switched to the first page. The
    // caller owns the form and closes it to get the files written.
    std::unique_ptr<TLorvaneForm> StartOnDataPage()
    {
        auto form = Start();
        FindControl<PageControl>(*form, u"RzPageControl1"_s)
            ->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
        FindControl<PageControl>(*form, u"RzPageControl2"_s)->SetActivePageIndex(0);
        return form;
    }

    // Clicks a button of the data page and names the path in the dialog it opens.
    static FileDialogSeen Choose(TLorvaneForm &form, const QString &button, const QString &path)
    {
        FileDialogSeen seen;
        // The answer is armed before the click because click() returns after the modal dialog has
        // closed; the zero timer fires inside the dialog's own event loop. It fills seen by
        // reference, which is still alive then.
        AnswerNextFileDialog(seen, path);
        form.findChild<QPushButton *>(button)->click();
        // The window manager would activate the window again after the dialog.
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        // Shown stays false if the click opened no dialog, and the button name tells which call
        // failed.
        EXPECT_TRUE(seen.Shown) << button.toStdString();
        return seen;
    }

    // Gives the index that DayMemo takes. A date outside the shown week gives 0, just like the
    // first cell, so pass a date known to be in view.
    static int WeekIndexOf(const TLorvaneForm &form, QDate date)
    {
        for (int i = 0; i < 7; ++i) {
            const DayCell &cell = form.WeekCells()[i];
            // Compares the whole date, since a week can span two months or two years.
            if (QDate(cell.Year, cell.Month, cell.Day) == date)
                return i;
        }
        return 0;
    }

    // The fallback text makes a failed comparison readable. A check that some text is absent also
    // passes on it, so such a check needs other proof that the date is in the week.
    static QString WeekText(const TLorvaneForm &form, QDate date, int category)
    {
        for (const DayCell &cell : form.WeekCells()) {
            if (QDate(cell.Year, cell.Month, cell.Day) == date)
                return cell.Texts[category];
        }
        return u"(not in the week)"_s;
    }
};

} // namespace

TEST_F(DataOptionsTest, AnotherDataFileSavesTheOldOneAndARejectedChoiceKeepsIt)
{
    QDir(Folder.Path()).mkdir(u"other"_s);
    // Written out of order on purpose: finding the lines sorted later proves that the switch saved
    // the old file.
    Folder.Write(u"LV_DATA.TXT"_s, "0120240301=b\r\n0020240301=a\r\n");
    Folder.Write(u"other/new.txt"_s, "0020240302=new\r\n");
    // The second line is a valid entry, so the rejection must come from the first line alone.
    Folder.Write(u"other/bad.txt"_s, "hello\r\n0020240302=bad\r\n");
    WriteSettings(u"[Test]\r\nDebugTime=2024/03/01 10:00:00\r\n"_s);
    auto form = StartOnDataPage();

    const QString chosen = Folder.FilePath(u"other/new.txt"_s);
    const FileDialogSeen seen = Choose(*form, u"RefDataBtn"_s, chosen);
    EXPECT_EQ(seen.Title, u"予定データファイルの選択"_s);
    EXPECT_EQ(seen.Folder, QDir(Folder.Path()).absolutePath());
    // The old file is written sorted although nothing changed.
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), QByteArray("0020240301=a\r\n0120240301=b\r\n"));
    EXPECT_EQ(FindControl<QLineEdit>(*form, u"OptDatFileEdit"_s)->text(), chosen);
    // The store holds the new file's single line: choosing a file replaces the entries and does
    // not merge them.
    EXPECT_EQ(form->DataStore().Entries().Lines(), QStringList { u"0020240302=new"_s });
    EXPECT_EQ(WeekText(*form, QDate(2024, 3, 2), 0), u"new"_s);
    EXPECT_TRUE(Messages.Messages.isEmpty());

    // A file that fails the first-line check: the warning, and new.txt stays in use.
    const FileDialogSeen second
        = Choose(*form, u"RefDataBtn"_s, Folder.FilePath(u"other/bad.txt"_s));
    EXPECT_EQ(second.Folder, Folder.FilePath(u"other"_s)); // the folder of the last choice
    // Stops the test here if the count is wrong, because the next line indexes the list.
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"不正なデータ内容です\nファイルを選択し直してください"_s);
    EXPECT_EQ(FindControl<QLineEdit>(*form, u"OptDatFileEdit"_s)->text(), chosen);
    EXPECT_EQ(form->DataStore().DataFile(), chosen);
    EXPECT_EQ(WeekText(*form, QDate(2024, 3, 2), 0), u"new"_s);

    // Cancelling changes nothing.
    Choose(*form, u"RefDataBtn"_s, QString());
    EXPECT_EQ(form->DataStore().DataFile(), chosen);
    ASSERT_TRUE(form->close());
    // Read after the close, which saves the data file in use: the rejected file must not have been
    // touched by that either.
    EXPECT_EQ(Folder.Read(u"other/bad.txt"_s), QByteArray("hello\r\n0020240302=bad\r\n"));
    const QByteArray settings = Folder.Read(u"Lorvane.INI"_s);
    EXPECT_TRUE(settings.contains("DataFile=" + chosen.toUtf8() + "\r\n"));
    EXPECT_TRUE(settings.contains("DataDir=" + Folder.FilePath(u"other"_s).toUtf8() + "\r\n"));
}

TEST_F(DataOptionsTest, ChosenBackupFolderGetsACopyAndDeleteClearsIt)
{
    QDir(Folder.Path()).mkdir(u"backup"_s);
    WriteSettings(u"[Test]\r\nDebugTime=2024/03/01 10:00:00\r\n"_s);
    {
        // The inner block destroys the first form before the second one starts on the same folder.
        auto form = StartOnDataPage();
        const QString backup = Folder.FilePath(u"backup"_s);
        const FileDialogSeen seen = Choose(*form, u"RefBackupBtn"_s, backup);
        EXPECT_EQ(seen.Title, u"バックアップ先の選択"_s);
        EXPECT_EQ(FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s)->text(), backup);
        form->findChild<QAction *>(u"ChgWeekAction"_s)->trigger();
        // The test has written no data file, so this typed entry is what gives the close something
        // to save and copy.
        Type(DayMemo(*form, WeekIndexOf(*form, QDate(2024, 3, 1))), u"x"_s);
        ASSERT_TRUE(form->close());
    }
    // Guards the comparison below, which two empty results would also pass.
    ASSERT_FALSE(Folder.Read(u"LV_DATA.TXT"_s).isEmpty());
    EXPECT_EQ(Folder.Read(u"backup/LV_DATA.TXT"_s), Folder.Read(u"LV_DATA.TXT"_s));

    // The second start takes the backup folder from the settings the first one saved.
    auto form = StartOnDataPage();
    FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s)->setFocus();
    QTest::keyClick(FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s),
                    Qt::Key_A); // read-only: no effect
    EXPECT_FALSE(FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s)->text().isEmpty());
    // Delete empties the whole field at once, although typing into it has no effect.
    QTest::keyClick(FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s), Qt::Key_Delete);
    EXPECT_TRUE(FindControl<QLineEdit>(*form, u"OptBackupDirEdit"_s)->text().isEmpty());
    ASSERT_TRUE(form->close());
    // The key stays in the settings with an empty value.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("BackupDir=\r\n"));
}

TEST_F(DataOptionsTest, ChosenCalendarInformationDropsAFirstLineNotBeginningWithZero)
{
    const QString info = Folder.FilePath(u"info.txt"_s);
    // The first line begins with 2, not 0, which is what separates the two ways of loading below.
    Folder.Write(u"info.txt"_s, Utf8File(u"2024/03/03=ひな祭り\r\n2024/03/05=啓蟄の行事\r\n"_s));
    WriteSettings(u"[General]\r\nExtInfFile="_s + info
                  + u"\r\n[Test]\r\nDebugTime=2024/03/03 10:00:00\r\n"_s);
    auto form = StartOnDataPage();
    // The start-up load keeps every line.
    EXPECT_TRUE(WeekText(*form, QDate(2024, 3, 3), 3).contains(u"ひな祭り"_s));

    // Picks the file that is already loaded, so any difference in the week comes from the way it
    // is loaded and not from its content.
    const FileDialogSeen seen = Choose(*form, u"RefInfoBtn"_s, info);
    EXPECT_EQ(seen.Title, u"拡張情報ファイルの選択"_s);
    // The line was found in this cell after the start, so its absence means it was dropped, not
    // that 3 March is out of view.
    EXPECT_FALSE(WeekText(*form, QDate(2024, 3, 3), 3).contains(u"ひな祭り"_s));
    EXPECT_TRUE(WeekText(*form, QDate(2024, 3, 5), 3).contains(u"啓蟄の行事"_s));

    // A file that does not exist changes nothing.
    Choose(*form, u"RefInfoBtn"_s, Folder.FilePath(u"missing.txt"_s));
    EXPECT_EQ(FindControl<QLineEdit>(*form, u"OptInfFileEdit"_s)->text(), info);
    EXPECT_TRUE(WeekText(*form, QDate(2024, 3, 5), 3).contains(u"啓蟄の行事"_s));

    FindControl<QLineEdit>(*form, u"OptInfFileEdit"_s)->setFocus();
    QTest::keyClick(FindControl<QLineEdit>(*form, u"OptInfFileEdit"_s), Qt::Key_Delete);
    EXPECT_TRUE(FindControl<QLineEdit>(*form, u"OptInfFileEdit"_s)->text().isEmpty());
    // Clearing the field takes the information out of the week at once, without a restart.
    EXPECT_FALSE(WeekText(*form, QDate(2024, 3, 5), 3).contains(u"啓蟄の行事"_s));
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("ExtInfFile=\r\n"));
}

TEST_F(DataOptionsTest, MergeJoinsEntriesOfOneDayAndRefillsTheYearList)
{
    Folder.Write(u"LV_DATA.TXT"_s, "0120230305=A\r\n0020210101=x\r\n");
    // Two of these four lines count as merged: B joins A on 2023/03/05 and the 2019 entry is
    // added. The line with prefix 03 and the one too short for a date are passed over.
    Folder.Write(u"merge.txt"_s, "0120230305=B\r\n0320240305=skip\r\n0020190101=old\r\nshort\r\n");
    Folder.Write(u"empty.txt"_s, "0320240305=skip\r\n");
    WriteSettings(u"[Test]\r\nDebugTime=2025/06/01 10:00:00\r\n"_s);
    auto form = StartOnDataPage();
    // The list runs from the year before DebugTime's 2025 down to the oldest entry, 2021, and
    // includes 2022 and 2024, which have no entries.
    EXPECT_EQ(Items(FindControl<QComboBox>(*form, u"SavYearComboBox"_s)),
              (QStringList { u"2024"_s, u"2023"_s, u"2022"_s, u"2021"_s }));

    const FileDialogSeen seen = Choose(*form, u"MergeBtn"_s, Folder.FilePath(u"merge.txt"_s));
    EXPECT_EQ(seen.Title, u"マージするデータファイルの選択"_s);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"2個の項目をマージしました"_s);
    // Texts of the same prefix and day are joined by a backslash and an n, two characters in the
    // stored line, with the existing text first.
    EXPECT_EQ(form->DataStore().Entries().Lines(),
              (QStringList { u"0020190101=old"_s, u"0020210101=x"_s, u"0120230305=A\\nB"_s }));
    // The merged 2019 entry extends the list downwards, and 2020 is filled in without having an
    // entry.
    EXPECT_EQ(Items(FindControl<QComboBox>(*form, u"SavYearComboBox"_s)),
              (QStringList { u"2024"_s, u"2023"_s, u"2022"_s, u"2021"_s, u"2020"_s, u"2019"_s }));
    EXPECT_EQ(FindControl<QComboBox>(*form, u"SavYearComboBox"_s)->currentIndex(), 0);

    Messages.Messages.clear();
    // The file's one line has the prefix 03, which merging skips, so nothing is left to merge.
    Choose(*form, u"MergeBtn"_s, Folder.FilePath(u"empty.txt"_s));
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"マージするデータがありません"_s);

    // The merged store is written at close.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(ReadTextLines(Folder.FilePath(u"LV_DATA.TXT"_s)),
              (QStringList { u"0020190101=old"_s, u"0020210101=x"_s, u"0120230305=A\\nB"_s }));
}

TEST_F(DataOptionsTest, ArchiveMovesThePastYearsAndRefusesTheDataFileItself)
{
    // The last line has the prefix 02 and the year 0000, so it reads as older than 2025 but must
    // stay in the data file.
    Folder.Write(u"LV_DATA.TXT"_s,
                 "0020240101=old\r\n0020250301=now\r\n0120231231=older\r\n0200000214=anniv\r\n");
    WriteSettings(u"[Test]\r\nDebugTime=2025/06/01 10:00:00\r\n"_s);
    auto form = StartOnDataPage();
    QAction *archive = form->findChild<QAction *>(u"DatSavAction"_s);
    ASSERT_TRUE(archive->isEnabled());

    FileDialogSeen seen;
    // Armed by hand because the archive is started through the action; Choose clicks a button.
    AnswerNextFileDialog(seen, Folder.FilePath(u"LV_DATA.TXT"_s));
    archive->trigger();
    EXPECT_EQ(seen.Title, u"今年以前のデータを整理して保存"_s);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"現データと同名のファイルには保存できません"_s);
    // The refusal comes before any entry is moved: all four are still in the store.
    EXPECT_EQ(form->DataStore().Entries().Count(), 4);

    Messages.Messages.clear();
    // Index 1 is 2023 in the list 2024, 2023, yet the 2024 entry is archived too.
    FindControl<QComboBox>(*form, u"SavYearComboBox"_s)
        ->setCurrentIndex(1); // the year chosen does not matter
    const QString archived = Folder.FilePath(u"2024.txt"_s);
    AnswerNextFileDialog(seen, archived);
    archive->trigger();
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"整理保存が完了しました"_s);
    // The archive is sorted like the data file, so 2024 with prefix 00 comes before 2023 with
    // prefix 01.
    EXPECT_EQ(ReadTextLines(archived),
              (QStringList { u"0020240101=old"_s, u"0120231231=older"_s }));
    EXPECT_EQ(form->DataStore().Entries().Lines(),
              (QStringList { u"0020250301=now"_s, u"0200000214=anniv"_s }));
    ASSERT_TRUE(form->close());
    EXPECT_EQ(ReadTextLines(Folder.FilePath(u"LV_DATA.TXT"_s)),
              (QStringList { u"0020250301=now"_s, u"0200000214=anniv"_s }));

    // With nothing before this year the list is empty and the command disabled.
    auto again = StartOnDataPage();
    // Neither the 2025 entry nor the one with year 0000 puts a year into the list.
    EXPECT_EQ(FindControl<QComboBox>(*again, u"SavYearComboBox"_s)->count(), 0);
    EXPECT_FALSE(again->findChild<QAction *>(u"DatSavAction"_s)->isEnabled());
    EXPECT_FALSE(again->findChild<QToolButton *>(u"DatSavBtn"_s)->isEnabled());
}
