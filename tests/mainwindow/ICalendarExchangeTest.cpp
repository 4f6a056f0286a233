// The two iCalendar commands of the data page driven as a user drives them: the range
// dialog, the file dialog, the message, and the data file written at close.
#include "WindowFixture.h"

#include "MessageBoxes.h"
#include "PageControl.h"
#include "TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs answer on the next modal window of that class, whenever it comes: the commands
// show two modal dialogs one after the other.
template<typename Window>
void WhenShown(std::function<void(Window *)> answer, const QString &name = {})
{
    // The commands run their dialogs inside the button's click, so the answer has to come from a
    // timer armed before the click. The timer has no parent and removes itself once it has
    // answered.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, name] {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        // Another window leaves the timer running, so several waits can be armed at once and each
        // picks out its own dialog in whatever order they come. The name matters for Window =
        // QDialog, since a QFileDialog is a QDialog too and would match the cast.
        if (!window || (!name.isEmpty() && window->objectName() != name))
            return;
        // Stopped before answering, because the answer may run events and a second timeout would
        // answer twice. The deletion is deferred, as this lambda and its captured answer belong to
        // the timer's own connection.
        timer->stop();
        timer->deleteLater();
        answer(window);
    });
    timer->start();
}

// The title is written only when the dialog appears, so the string pointed to must live until the
// click has returned.
void AnswerFileDialog(const QString &path, QString *title = nullptr)
{
    WhenShown<QFileDialog>([path, title](QFileDialog *dialog) {
        if (title)
            *title = dialog->windowTitle();
        // Without this, choosing a file that exists would open a further box asking about
        // overwriting, and no wait is armed for it.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(path);
        // QFileDialog declares accept() protected, so it is reached by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// One timed event and one all-day event repeated yearly. The first starts at 01:00 UTC and is
// expected as 10:00 on 5 March, so the tests count on a local time nine hours ahead of UTC. The
// second starts in 1990 but recurs on 10 March 2024, within the range Import sets.
const QByteArray kCalendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                             "BEGIN:VEVENT\r\nUID:a@example.com\r\nDTSTAMP:20240301T000000Z\r\n"
                             "DTSTART:20240305T010000Z\r\nDTEND:20240305T020000Z\r\n"
                             "SUMMARY:定例ミーティング\r\nEND:VEVENT\r\n"
                             "BEGIN:VEVENT\r\nUID:b@example.com\r\nDTSTAMP:20240301T000000Z\r\n"
                             "DTSTART;VALUE=DATE:19900310\r\nRRULE:FREQ=YEARLY\r\n"
                             "SUMMARY:母の誕生日\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

class ICalendarExchangeTest : public WindowTest
{
protected:
    // The settings have to be written before Start, which takes its time from them; a test's data
    // file likewise has to be in the folder before this call. The outer page control is turned to
    // the option sheet first, then the inner one to its first page.
    std::unique_ptr<TLorvaneForm> StartOnDataPage()
    {
        WriteSettings(u"[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
        auto form = Start();
        auto *pages = form->findChild<PageControl *>(u"RzPageControl1"_s);
        pages->SetActivePage(form->findChild<QWidget *>(u"OptSheet"_s));
        form->findChild<PageControl *>(u"RzPageControl2"_s)->SetActivePageIndex(0);
        return form;
    }

    // Clicks the import button and answers its two dialogs.
    void Import(TLorvaneForm &form, const QString &path, bool yearlyToAnniversaries)
    {
        // Both answers are armed before the click, which does not return until the command has
        // finished.
        AnswerFileDialog(path);
        WhenShown<QDialog>(
            [yearlyToAnniversaries](QDialog *dialog) {
                dialog->findChild<QDateEdit *>(u"ICalFromDateEdit"_s)->setDate(QDate(2024, 3, 1));
                dialog->findChild<QDateEdit *>(u"ICalToDateEdit"_s)->setDate(QDate(2024, 3, 31));
                // Index 1 is the category whose keys begin with 01: the timed event ends up in the
                // note 0120240305.
                dialog->findChild<QComboBox *>(u"ICalCategoryComboBox"_s)->setCurrentIndex(1);
                dialog->findChild<QCheckBox *>(u"ICalYearlyCheckBox"_s)
                    ->setChecked(yearlyToAnniversaries);
                dialog->accept();
            },
            u"ICalImportDialog"_s);
        form.findChild<QPushButton *>(u"ICalImportBtn"_s)->click();
    }
};

} // namespace

// Of the four notes, the one of 2023 falls out once the first year is raised to 2024. The
// anniversary, stored under year 0000, goes out with the chosen years, which gives 3 events. It
// also does not pull the proposed first year down: the dialog opens with 2023.
TEST_F(ICalendarExchangeTest, ExportWritesTheChosenYearsAndSaysHowMany)
{
    Folder.Write(u"LV_DATA.TXT"_s,
                 "0020230101=old\r\n0020240305=会議\\n資料\r\n"
                 "0120240310=b\r\n0200000229=閏日\r\n");
    auto form = StartOnDataPage();
    int shownFrom = 0;
    int shownTo = 0;
    WhenShown<QDialog>(
        [&](QDialog *dialog) {
            auto *from = dialog->findChild<QSpinBox *>(u"ICalFromYearSpin"_s);
            shownFrom = from->value();
            shownTo = dialog->findChild<QSpinBox *>(u"ICalToYearSpin"_s)->value();
            from->setValue(2024);
            dialog->accept();
        },
        u"ICalExportDialog"_s);
    QString title;
    const QString path = Folder.FilePath(u"out.ics"_s);
    AnswerFileDialog(path, &title);
    form->findChild<QPushButton *>(u"ICalExportBtn"_s)->click();

    EXPECT_EQ(shownFrom, 2023); // the years of the notes
    EXPECT_EQ(shownTo, 2024);
    EXPECT_EQ(title, u"iCalendarに書き出し"_s);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text, u"3件の予定を書き出しました"_s);
    const QByteArray written = Folder.Read(u"out.ics"_s);
    // An event's UID is the note's whole key, category and date, followed by @lorvane.
    EXPECT_TRUE(written.contains("UID:0020240305@lorvane"));
    EXPECT_TRUE(written.contains("UID:0200000229@lorvane"));
    EXPECT_FALSE(written.contains("0020230101"));
    // Exporting changes nothing in the store: the close writes no data file.
    const QByteArray before = Folder.Read(u"LV_DATA.TXT"_s);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), before);
}

TEST_F(ICalendarExchangeTest, ImportAddsOnceReportsAndIsSavedAtClose)
{
    // The byte order mark stands in a literal of its own because a hex escape takes in every hex
    // digit after it: written together, \xBF would swallow the digits of the key.
    Folder.Write(u"LV_DATA.TXT"_s,
                 "\xEF\xBB\xBF"
                 "0120240305=持ち物\r\n");
    const QString path = Folder.Write(u"in.ics"_s, kCalendar);
    auto form = StartOnDataPage();

    Import(*form, path, true);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Info);
    EXPECT_EQ(Messages.Messages[0].text, u"2件の予定を読み込みました"_s);
    // Nothing is written behind the user's back.
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s),
              QByteArray("\xEF\xBB\xBF"
                         "0120240305=持ち物\r\n"));

    // Cleared so that index 0 is the message of the second import.
    Messages.Messages.clear();
    // The first import is not on disk yet, so the two duplicates are recognised from the notes in
    // memory.
    Import(*form, path, true);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].text,
              u"0件の予定を読み込みました\n2件は登録済みのため読み込みませんでした"_s);

    // The timed event joins the note already standing on its day, after a stored line break,
    // instead of making a second line with the same key. The yearly event becomes an anniversary
    // under year 0000.
    ASSERT_TRUE(form->close());
    EXPECT_EQ(ReadTextLines(Folder.FilePath(u"LV_DATA.TXT"_s)),
              (QStringList { u"0120240305=持ち物\\n10:00 定例ミーティング"_s,
                             u"0200000310=母の誕生日"_s }));
}

// The refused file is named .ics but holds a line of the program's own data format, so it is the
// content that decides.
TEST_F(ICalendarExchangeTest, FileThatIsNoCalendarIsRefusedAndNothingIsSaved)
{
    Folder.Write(u"LV_DATA.TXT"_s,
                 "\xEF\xBB\xBF"
                 "0120240305=持ち物\r\n");
    auto form = StartOnDataPage();
    Import(*form, Folder.Write(u"notes.ics"_s, "0020240305=a data file\r\n"), false);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Warning);
    EXPECT_EQ(Messages.Messages[0].text,
              u"iCalendar形式のファイルではありません\nファイルを選択し直してください"_s);
    const QByteArray before = Folder.Read(u"LV_DATA.TXT"_s);
    ASSERT_TRUE(form->close());
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), before);
}

// Pictures for a person to look at: the data page with the two commands, the import
// dialog and the message after an import. Run with LV_SCREENSHOT_DIR set.
TEST_F(ICalendarExchangeTest, Screenshots)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    QDir().mkpath(target);
    const QString path = Folder.Write(u"in.ics"_s, kCalendar);
    auto form = StartOnDataPage();
    EXPECT_TRUE(form->grab().save(target + u"/ical-data-page.png"_s));

    // The real message box, not the recorder.
    InstallMessageBoxes();
    SetMessageSink(nullptr);
    // Armed first although the message comes last: the wait goes by class, so the dialogs before
    // it are passed over.
    WhenShown<QMessageBox>([target](QMessageBox *box) {
        EXPECT_TRUE(box->grab().save(target + u"/ical-import-message.png"_s));
        box->accept();
    });
    WhenShown<QDialog>(
        [target](QDialog *dialog) {
            EXPECT_TRUE(dialog->grab().save(target + u"/ical-export-dialog.png"_s));
            // Rejecting ends the export before it asks for a file, so the file dialog's answer is
            // armed only afterwards, for the import.
            dialog->reject();
        },
        u"ICalExportDialog"_s);
    form->findChild<QPushButton *>(u"ICalExportBtn"_s)->click();
    AnswerFileDialog(path);
    WhenShown<QDialog>(
        [target](QDialog *dialog) {
            EXPECT_TRUE(dialog->grab().save(target + u"/ical-import-dialog.png"_s));
            dialog->accept();
        },
        u"ICalImportDialog"_s);
    form->findChild<QPushButton *>(u"ICalImportBtn"_s)->click();
    // The recorder is put back before the close, so that a message at close is recorded and does
    // not wait for a click.
    SetMessageSink(&Messages);
    SetMessagePresenter(nullptr);
    ASSERT_TRUE(form->close());
}
