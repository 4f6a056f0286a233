// The search page driven as a user drives it: typing a word, Enter, the result list,
// jumping to a result, copying, and the history.
#include "FindControl.h"
#include "WindowFixture.h"

#include "PageControl.h"
#include "TabControl.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// 5 March with a two-line note, 10 March, an anniversary and a note of next year.
const QString kNotes = u"0020240305=会議\\n資料\r\n0120240310=歯医者\r\n"
                       u"0200000214=記念 会議\r\n0020250101=other\r\n"_s;

// Starts the window on the search page with the notes above and works it through its widgets.
// Search types into the word box, DoubleClickRow uses the mouse, and Results and History read back
// the texts shown, so tests compare plain string lists.
class SearchPageTest : public WindowTest
{
protected:
    // Writes the notes and the settings anew and only then starts the window, which the caller
    // owns. The clock stands at 1 March 2024. Because the files are overwritten, a test of what
    // survives a restart must use Start for its second window.
    std::unique_ptr<TLorvaneForm> StartOnFindPage()
    {
        Folder.Write(u"LV_DATA.TXT"_s, kNotes.toUtf8().prepend("\xEF\xBB\xBF"));
        WriteSettings(u"[Test]\r\nDebugTime=2024/03/01 10:00:00\r\n"_s);
        auto form = Start();
        form->findChild<QAction *>(u"ChgFindAction"_s)->trigger();
        EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->ActivePage(),
                  FindControl<QWidget>(*form, u"FindSheet"_s));
        return form;
    }

    // Replaces the word box's text by typing, then presses Enter in it.
    static void Search(TLorvaneForm &form, const QString &text)
    {
        QLineEdit *edit = FindControl<QComboBox>(form, u"FindStrComboBox"_s)->lineEdit();
        edit->setFocus();
        // Typed characters are added to what the box holds, so the last word has to go first.
        edit->clear();
        // Each character is sent as text with an unknown key, since Japanese characters have no
        // key code of their own. An empty text types nothing, and only Return is pressed.
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The lines of the result list from top to bottom, as displayed.
    static QStringList Results(const TLorvaneForm &form)
    {
        QStringList lines;
        for (int row = 0; row < FindControl<QListWidget>(form, u"FindListBox"_s)->count(); ++row)
            lines.append(FindControl<QListWidget>(form, u"FindListBox"_s)->item(row)->text());
        return lines;
    }

    static QStringList History(const QComboBox *box)
    {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        return items;
    }

    static void DoubleClickRow(TLorvaneForm &form, int row)
    {
        QListWidget *list = FindControl<QListWidget>(form, u"FindListBox"_s);
        list->setCurrentRow(row);
        // The rectangle is in the viewport's coordinates, so the mouse events go to the viewport
        // and not to the list itself.
        const QPoint centre = list->visualItemRect(list->item(row)).center();
        // A real double click: the first click's press, then the double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        QCoreApplication::processEvents();
    }
};

// Turns the form's own date into a QDate, which the tests can compare and gtest can report.
QDate SelectedQDate(const TLorvaneForm &form)
{
    return QDate(form.SelectedDate().Year, form.SelectedDate().Month, form.SelectedDate().Day);
}

} // namespace

TEST_F(SearchPageTest, WordWithBlanksListsHitsAndADoubleClickSelectsDateAndCategory)
{
    auto form = StartOnFindPage();
    // A full-width blank stands before the word and an ordinary one after it. Both must be gone
    // from the search, the history and the box itself.
    Search(*form, u"　会議 "_s);
    // The key 0020240305 is shown as "00 2024/03/05", category first, and the note's line break as
    // a full-width slash. The anniversary has the year 0000.
    EXPECT_EQ(Results(*form),
              (QStringList { u"00 2024/03/05 会議／資料"_s, u"02 0000/02/14 記念 会議"_s }));
    EXPECT_EQ(History(FindControl<QComboBox>(*form, u"FindStrComboBox"_s)),
              QStringList { u"会議"_s });
    EXPECT_EQ(FindControl<QComboBox>(*form, u"FindStrComboBox"_s)->currentText(), u"会議"_s);
    EXPECT_TRUE(Messages.Messages.isEmpty());

    // The anniversary keeps the selected year.
    DoubleClickRow(*form, 1);
    // The row says 0000/02/14; with 2024 selected, the jump goes to 14 February 2024.
    EXPECT_EQ(SelectedQDate(*form), QDate(2024, 2, 14));
    // The category tab follows the hit's first two digits, here 02.
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabIndex(), 2);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->ActivePage(),
              FindControl<QWidget>(*form, u"FindSheet"_s));

    // Enter in the list jumps like a double click.
    FindControl<QListWidget>(*form, u"FindListBox"_s)->setFocus();
    FindControl<QListWidget>(*form, u"FindListBox"_s)->setCurrentRow(0);
    QTest::keyClick(FindControl<QListWidget>(*form, u"FindListBox"_s), Qt::Key_Return);
    EXPECT_EQ(SelectedQDate(*form), QDate(2024, 3, 5));
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->TabIndex(), 0);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->ActivePage(),
              FindControl<QWidget>(*form, u"FindSheet"_s));

    // The week page then shows the note in that day's memo.
    form->findChild<QAction *>(u"ChgWeekAction"_s)->trigger();
    // Finds the day by its date, not by a fixed column, and the flag makes the test fail if the
    // week shown does not contain 5 March.
    bool shown = false;
    for (int i = 0; i < 7; ++i) {
        const DayCell &cell = form->WeekCells()[i];
        if (QDate(cell.Year, cell.Month, cell.Day) == QDate(2024, 3, 5)) {
            // The file stores the break as a backslash and an n; the memo shows a real line break.
            EXPECT_EQ(DayMemo(*form, i)->toPlainText(), u"会議\n資料"_s);
            shown = true;
        }
    }
    EXPECT_TRUE(shown);
}

TEST_F(SearchPageTest, NothingFoundOrAnEmptyWordShowsTheMessageAndKeepsTheHistory)
{
    auto form = StartOnFindPage();
    QAction *startFind = form->findChild<QAction *>(u"StartFindAction"_s);
    auto *findButton = form->findChild<QPushButton *>(u"FindBtn"_s);
    // With no word in the box, neither the action nor the button can be used.
    EXPECT_FALSE(startFind->isEnabled());
    EXPECT_FALSE(findButton->isEnabled());

    // A word without hits, a word of blanks only, and no word at all.
    for (const QString &word : { u"xyz"_s, u"　 "_s, QString() }) {
        // Every round starts with a hit, so that there is a result for the failing search to
        // remove.
        Search(*form, u"歯医者"_s);
        ASSERT_EQ(Results(*form).size(), 1);
        EXPECT_TRUE(startFind->isEnabled());
        EXPECT_TRUE(findButton->isEnabled());
        // Cleared so that the count below covers the failing search alone.
        Messages.Messages.clear();
        // Enter searches even in an empty box: the earlier results go.
        Search(*form, word);
        EXPECT_TRUE(Results(*form).isEmpty()) << word.toStdString();
        ASSERT_EQ(Messages.Messages.size(), 1) << word.toStdString();
        EXPECT_EQ(Messages.Messages[0].text, u"見つかりませんでした"_s);
        // The failed words are not remembered, and 歯医者 stays a single item although it is searched
        // in each round.
        EXPECT_EQ(History(FindControl<QComboBox>(*form, u"FindStrComboBox"_s)),
                  QStringList { u"歯医者"_s });
    }
    // The last round left the box empty, which disables the button again.
    EXPECT_FALSE(findButton->isEnabled());
    // The button searches too, while the box holds a word.
    FindControl<QComboBox>(*form, u"FindStrComboBox"_s)->lineEdit()->setText(u"会議"_s);
    findButton->click();
    EXPECT_EQ(Results(*form).size(), 2);
}

TEST_F(SearchPageTest, CopiesTheSelectedOrAllResultLinesToTheClipboard)
{
    auto form = StartOnFindPage();
    QAction *copySel = form->findChild<QAction *>(u"FindCopySelAction"_s);
    QAction *copyAll = form->findChild<QAction *>(u"FindCopyAllAction"_s);
    EXPECT_FALSE(copyAll->isEnabled());

    // Digits also match keys: every entry of 2024.
    Search(*form, u"2024"_s);
    // No note text contains 2024, so the hits come from the dates. The anniversary with year 0000
    // and the note of 2025 stay out.
    ASSERT_EQ(Results(*form),
              (QStringList { u"00 2024/03/05 会議／資料"_s, u"01 2024/03/10 歯医者"_s }));
    EXPECT_TRUE(copyAll->isEnabled());
    // There are results but no row is selected yet, so only the command for all lines is
    // available.
    EXPECT_FALSE(copySel->isEnabled());
    copyAll->trigger();
    // Copying all ends each line with CR LF, the last one included; the single line copied further
    // down has no line end.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              u"00 2024/03/05 会議／資料\r\n01 2024/03/10 歯医者\r\n"_s);

    FindControl<QListWidget>(*form, u"FindListBox"_s)->setCurrentRow(1);
    EXPECT_TRUE(copySel->isEnabled());
    copySel->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"01 2024/03/10 歯医者"_s);
    // The list's pop-up menu holds both commands.
    EXPECT_TRUE(FindControl<QMenu>(*form, u"FindPopupMenu"_s)->actions().contains(copySel));
    EXPECT_TRUE(FindControl<QMenu>(*form, u"FindPopupMenu"_s)->actions().contains(copyAll));
}

TEST_F(SearchPageTest, HistoryKeepsOneItemPerWordNewestFirstAcrossARestart)
{
    {
        auto form = StartOnFindPage();
        // The list grows to 会議, then 歯医者 before it. The second 会議 moves to the front, its repeat
        // changes nothing, and other goes on top.
        for (const QString &word : { u"会議"_s, u"歯医者"_s, u"会議"_s, u"会議"_s, u"other"_s })
            Search(*form, word);
        EXPECT_EQ(History(FindControl<QComboBox>(*form, u"FindStrComboBox"_s)),
                  (QStringList { u"other"_s, u"会議"_s, u"歯医者"_s }));
        // Closed and destroyed before the second start, so that the new window reads what this one
        // saved.
        ASSERT_TRUE(form->close());
    }
    // Plain Start, because StartOnFindPage would write the settings again.
    auto again = Start();
    EXPECT_EQ(History(FindControl<QComboBox>(*again, u"FindStrComboBox"_s)),
              (QStringList { u"other"_s, u"会議"_s, u"歯医者"_s }));
}

TEST_F(SearchPageTest, Screenshots)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    QDir().mkpath(target);
    // The memo file has to exist before the window starts, as the second picture is of the memo
    // page.
    Folder.Write(
        u"LV_MEMO.TXT"_s,
        u"買い物: 牛乳、パン\r\n電話: 歯医者の予約\r\n"_s.toUtf8().prepend("\xEF\xBB\xBF"));
    auto form = StartOnFindPage();
    Search(*form, u"会議"_s);
    // A selected row, so that the picture shows the list with its selection.
    FindControl<QListWidget>(*form, u"FindListBox"_s)->setCurrentRow(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(target + u"/search.png"_s));
    form->findChild<QAction *>(u"ChgMemoAction"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(target + u"/memo.png"_s));
    FindControl<PageControl>(*form, u"RzPageControl1"_s)
        ->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
    FindControl<PageControl>(*form, u"RzPageControl2"_s)->SetActivePageIndex(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(target + u"/data-options.png"_s));
}
