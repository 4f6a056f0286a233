// Files changed behind the program's back, in the real window: the start-up offer of an
// interrupted save, the data file changed while running, the question before a save, and
// a settings file that cannot be saved.
#include "FindControl.h"
#include "MessageBoxes.h"
#include "WindowFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Changes files on disk around a running window and checks which version wins, what is asked and
// what ends up in the files. A test prepares the folder, starts the form, usually types a
// character so that there is something unsaved, then rewrites a file from outside. Questions open
// modally inside Start, close or an event wait, so the answer is armed beforehand with
// AnswerNextBox or queued in Messages.Answers. This fixed time makes 2024/02/28 the day whose memo
// the tests read and type into.
const QString kSettings = u"[Test]\r\nDebugTime=2024/02/28 10:00:00\r\n"_s;

// The file has to be open for its time to be set, and ReadWrite opens it without truncating, so
// the content survives.
void SetModified(const QString &path, const QDateTime &when)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

// Another program writes the file as editors do: a new file renamed over the old one.
void WriteAsAnotherProgram(const QString &path, const QByteArray &bytes)
{
    // Placed beside the target so that the rename stays within one file system.
    const QString temporary = path + u".other"_s;
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing flushes the bytes, so the renamed file is complete when it appears under the final
    // name.
    file.close();
    // The C rename replaces an existing target in one step, while QFile::rename refuses to.
    // Afterwards the path names a different file from the one the window loaded.
    ASSERT_TRUE(
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData())
        == 0);
}

// Waits for the next modal message box with this objectName (any box for an empty name),
// lets the caller look at it, then clicks the button the picker names.
void AnswerNextBox(const QString &name, std::function<QAbstractButton *(QMessageBox *)> pick,
                   std::function<void(QMessageBox *)> look = {})
{
    // Polls because the box opens later, in an event loop this function does not control. The
    // timer has no parent and deletes itself after its one answer.
    auto *poll = new QTimer;
    poll->setInterval(20);
    // Captures by value, since this function has returned by the time the box appears. Variables
    // that the caller's own lambdas hold by reference must outlive the box.
    QObject::connect(poll, &QTimer::timeout, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || (!name.isEmpty() && box->objectName() != name))
            return;
        // Stopped before look and click, which may run events and would let the timer fire again.
        // It is deleted later, not here, because the running lambda belongs to its connection.
        poll->stop();
        poll->deleteLater();
        if (look)
            look(box);
        // A missing button rejects the box, so the test fails on its checks and does not hang in a
        // modal loop.
        if (QAbstractButton *button = pick(box))
            button->click();
        else
            box->reject();
    });
    poll->start();
}

// Returns a lookup to be run later, because the box does not exist yet when the answer is armed.
// It gives null if the box has no such button.
std::function<QAbstractButton *(QMessageBox *)> Button(const QString &objectName)
{
    return [objectName](QMessageBox *box) { return box->findChild<QPushButton *>(objectName); };
}

// The day of the month is enough here, as seven consecutive days never repeat one. Gives -1 if no
// cell matches.
int SelectedIndex(const TLorvaneForm &form)
{
    for (int i = 0; i < 7; ++i) {
        if (form.WeekCells()[i].Day == form.SelectedDate().Day)
            return i;
    }
    return -1;
}

} // namespace

TEST_F(WindowTest, InterruptedSaveIsOfferedAtStartAndRestoredWithABackup)
{
    for (const bool restore : { true, false }) {
        SCOPED_TRACE(restore ? "restored" : "declined");
        // Both rounds share one folder, so files left by the first would disturb the second.
        for (const QString &name : QDir(Folder.Path()).entryList(QDir::Files))
            QFile::remove(Folder.FilePath(name));
        WriteSettings(kSettings);
        const QString data = Folder.Write(u"LV_DATA.TXT"_s, "0020240228=old\r\n");
        // Dates the data file a minute back, so that the leftover written next is clearly the
        // newer one.
        SetModified(data, QDateTime::currentDateTime().addSecs(-60));
        const QString leftover = Folder.Write(u"LV_DATA.TXT.Ab12Cd"_s, "0020240228=new\r\n");
        // Cut off in the middle of the line, without a line break. The question names the complete
        // leftover, and this one is removed whichever answer is given.
        const QString cut = Folder.Write(u"LV_DATA.TXT.Zz9999"_s, "0020240228=ne");
        Messages.Messages.clear();
        // Queued before Start because the question is asked during it.
        Messages.Answers = { restore };

        auto form = Start();
        ASSERT_FALSE(Messages.Messages.isEmpty());
        EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Question);
        EXPECT_TRUE(Messages.Messages[0].text.contains(QDir::toNativeSeparators(leftover)));
        EXPECT_FALSE(QFile::exists(leftover));
        EXPECT_FALSE(QFile::exists(cut));
        const QStringList backups = QDir(Folder.Path()).entryList({ u"LV_DATA.TXT.*.bak"_s });
        EXPECT_EQ(DayMemo(*form, SelectedIndex(*form))->toPlainText(),
                  restore ? u"new"_s : u"old"_s);
        EXPECT_EQ(backups.size(), restore ? 1 : 0);
        if (restore) {
            // Restoring puts the old content into the backup. value(0) gives an empty name if
            // there is none, where an index would be out of range.
            EXPECT_EQ(Folder.Read(backups.value(0)), "0020240228=old\r\n");
        }
        // Lets the close go through whatever it asks, before the next round clears the folder.
        Messages.DefaultAnswer = true;
        form->close();
    }
}

TEST_F(WindowTest, DataFileChangedWhileRunningIsReloadedOrAskedAtOnce)
{
    WriteSettings(kSettings);
    const QString data = Folder.Write(u"LV_DATA.TXT"_s, "0020240228=ours\r\n");
    auto form = Start();
    QPlainTextEdit *memo = DayMemo(*form, SelectedIndex(*form));
    ASSERT_EQ(memo->toPlainText(), u"ours"_s);

    // No unsaved change: the views show the other program's version.
    WriteAsAnotherProgram(data, "0020240228=theirs\r\n");
    // The change is noticed through the event loop, so the test waits up to ten seconds and ends
    // the wait as soon as the text arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return memo->toPlainText() == u"theirs"_s; }, 10000));
    // Reloading must not write the file back.
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), "0020240228=theirs\r\n");

    // With an unsaved change the question comes at once; merging joins the day's texts.
    Type(DayMemo(*form, SelectedIndex(*form)), u"+"_s);
    bool asked = false;
    // Armed before the file is written, since the question can open as soon as events are
    // processed.
    AnswerNextBox(u"DiskChangeQuestion"_s, Button(u"MergeButton"_s),
                  [&](QMessageBox *) { asked = true; });
    WriteAsAnotherProgram(data, "0020240228=third\r\n0020240229=new day\r\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Folder.Read(u"LV_DATA.TXT"_s).contains("0020240229=new day"); }, 10000));
    // For 28 February the window's +theirs comes first and the disk's third follows after the two
    // characters \n; 29 February exists on disk alone and is taken over as it is.
    EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s),
              "0020240228=+theirs\\nthird\r\n0020240229=new day\r\n");

    // A close after that asks nothing: the file is ours again.
    Messages.Messages.clear();
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(Messages.Messages.isEmpty());
}

struct CloseAnswerCase
{
    const char *name;
    const char *button;
    // The value form->close() must return for this answer.
    bool closes;
    QByteArray dataAfter;
};

TEST_F(WindowTest, CloseTimeSaveAsksBeforeOverwritingAnotherProgramsVersion)
{
    // clang-format off
    const CloseAnswerCase cases[] = {
        {"overwrite", "OverwriteButton", true, "0020240228=+ours\r\n"},
        {"cancel keeps the window open", "CancelButton", false, "0020240228=theirs\r\n"},
    };
    // clang-format on
    for (const CloseAnswerCase &c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(kSettings);
        const QString data = Folder.Write(u"LV_DATA.TXT"_s, "0020240228=ours\r\n");
        auto form = Start();
        Type(DayMemo(*form, SelectedIndex(*form)), u"+"_s);
        // Removed first, so the other version is a newly created file. The close follows without
        // waiting for events, so it is the save at closing that meets the change.
        QFile::remove(data);
        Folder.Write(u"LV_DATA.TXT"_s, "0020240228=theirs\r\n");

        AnswerNextBox(u"DiskChangeQuestion"_s, Button(QString::fromLatin1(c.button)));
        // Answers no to closing anyway, which is what keeps the window open after the save has
        // been cancelled.
        Messages.Answers = { false }; // "このまま終了してもよいですか?"
        EXPECT_EQ(form->close(), c.closes);
        EXPECT_EQ(Folder.Read(u"LV_DATA.TXT"_s), c.dataAfter);
        if (!c.closes) {
            // The window is still open with its unsaved change, so closing asks again. This time
            // the save is cancelled and the default answer agrees to leave; the queue is cleared
            // so that no earlier answer comes first.
            Messages.DefaultAnswer = true;
            Messages.Answers.clear();
            AnswerNextBox(u"DiskChangeQuestion"_s, Button(u"CancelButton"_s));
            EXPECT_TRUE(form->close());
        }
    }
}

TEST_F(WindowTest, ChangedMemoFileIsSavedElsewhereOnRequest)
{
    WriteSettings(kSettings);
    Folder.Write(u"LV_MEMO.TXT"_s, "mine\r\n");
    auto form = Start();
    Type(ToDoMemo(*form, 0), u"!"_s);
    Folder.Write(u"LV_MEMO.TXT"_s, "edited elsewhere\r\n");

    // Starts as true, so the check below also fails if the question never appears.
    bool hasMerge = true;
    AnswerNextBox(u"DiskChangeQuestion"_s, Button(u"SaveElsewhereButton"_s), [&](QMessageBox *box) {
        hasMerge = box->findChild<QPushButton *>(u"MergeButton"_s) != nullptr;
    });
    // The file dialog follows the question.
    auto *poll = new QTimer(form.get());
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(Folder.FilePath(u"MEMO-MINE.TXT"_s));
        // accept is a protected slot of QFileDialog, so it is called by name.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(hasMerge);
    // The other program's version stays in place, and the window's text, with the typed mark in
    // front, goes to the new file.
    EXPECT_EQ(Folder.Read(u"LV_MEMO.TXT"_s), "edited elsewhere\r\n");
    EXPECT_EQ(Folder.Read(u"MEMO-MINE.TXT"_s), "!mine\r\n");
    // The settings now name the new file, so the next start opens the saved text.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("MEMO-MINE.TXT"));
}

TEST_F(WindowTest, SettingsFileThatCannotBeSavedIsReported)
{
    // A folder where the settings file belongs: no write can replace it.
    ASSERT_TRUE(QDir(Folder.Path()).mkdir(u"Lorvane.INI"_s));
    auto form = Start();
    // Drops messages from the start, so the first one below belongs to the close.
    Messages.Messages.clear();
    // The failure is reported but does not keep the window open.
    EXPECT_TRUE(form->close());
    ASSERT_FALSE(Messages.Messages.isEmpty());
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_EQ(Messages.Messages[0].text,
              u" [%1] の保存に失敗しました"_s.arg(
                  QDir::toNativeSeparators(Folder.FilePath(u"Lorvane.INI"_s))));
}

// Pictures of the two questions for a person to look at: run with LV_SCREENSHOT_DIR set.
TEST_F(WindowTest, FileGuardScreenshots)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    WriteSettings(kSettings);
    const QString data = Folder.Write(u"LV_DATA.TXT"_s, "0020240228=old\r\n");
    SetModified(data, QDateTime::currentDateTime().addSecs(-60));
    Folder.Write(u"LV_DATA.TXT.Ab12Cd"_s, "0020240228=new\r\n");

    // The real message boxes for the offer at start.
    InstallMessageBoxes();
    // Takes the recorder away so that real boxes open, which can be pictured. This has to happen
    // before Start, where the offer is made.
    SetMessageSink(nullptr);
    AnswerNextBox(
        {}, [](QMessageBox *box) { return box->button(QMessageBox::Yes); },
        [&](QMessageBox *box) { EXPECT_TRUE(box->grab().save(target + u"/restore-offer.png"_s)); });
    // The report of the restored file that follows.
    AnswerNextBox({}, [](QMessageBox *box) { return box->button(QMessageBox::Ok); });
    auto form = Start();
    SetMessageSink(&Messages);

    // An unsaved change is needed here; without one the file would be reloaded with no question.
    Type(DayMemo(*form, SelectedIndex(*form)), u"+"_s);
    AnswerNextBox(u"DiskChangeQuestion"_s, Button(u"CancelButton"_s), [&](QMessageBox *box) {
        EXPECT_TRUE(box->grab().save(target + u"/disk-change-question.png"_s));
    });
    WriteAsAnotherProgram(data, "0020240228=theirs\r\n");
    // Waits for the picture itself, which is saved while the question is still open.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(target + u"/disk-change-question.png"_s); }, 10000));
    Messages.DefaultAnswer = true;
    // Cancelling left the conflict unsolved, so the close raises the question again and needs its
    // own answer.
    AnswerNextBox(u"DiskChangeQuestion"_s, Button(u"CancelButton"_s));
    form->close();
}
