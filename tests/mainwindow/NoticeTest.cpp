// Today's notice: when it opens at start, what it shows, the cover around it, its
// placement and sound, and closing it.
#include "FindControl.h"
#include "WindowFixture.h"

#include "CoverOverlay.h"
#include "ModalScrForm.h"
#include "NoticeRules.h"
#include "Panel.h"
#include "SoundPlayer.h"
#include "TodayMsgForm.h"
#include "UsrIniFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

TEST(NoticeRules, Conditions)
{
    const std::array<QString, 4> onlyAnniversary { QString(), QString(), u"誕生日"_s, QString() };
    const std::array<QString, 4> none {};
    struct Case
    {
        std::array<bool, 4> Checks;
        bool Unconditional;
        const std::array<QString, 4> &Texts;
        bool Expected;
    };
    const Case cases[] = {
        { { true, false, false, false }, false, onlyAnniversary, false },
        { { true, false, true, false }, false, onlyAnniversary, true },
        { { true, true, true, true }, false, none, false },
        { { false, false, false, false }, true, none, true },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NoticeConditionsMet(c.Checks, c.Unconditional, c.Texts), c.Expected);
}

TEST(NoticeRules, OnceADayRecord)
{
    const TDateTime now = *EncodeDateTime(2024, 5, 3, 23, 59, 0);
    EXPECT_TRUE(NoticeShownOn(u"2024/05/03 0:00:01"_s, now));
    EXPECT_FALSE(NoticeShownOn(u"2024/05/02 23:59:59"_s, now));
    EXPECT_FALSE(NoticeShownOn(QString(), now));
    EXPECT_FALSE(NoticeShownOn(u"ゆうべ"_s, now)); // unreadable: as no record
}

TEST(NoticeRules, CoverAlphaAndBounds)
{
    EXPECT_EQ(CoverAlpha(u"300"_s), 44);
    EXPECT_EQ(CoverAlpha(u"0"_s), 0);
    EXPECT_EQ(CoverAlpha(u"200"_s), 200);
    EXPECT_EQ(CoverAlpha(u"abc"_s), 128);
    EXPECT_EQ(CoverAlpha(QString()), 128);

    const QRect monitor(0, 0, 1280, 800);
    EXPECT_EQ(CoverBounds(monitor, monitor), QRect(1, 1, 1278, 798));
    EXPECT_EQ(CoverBounds(monitor, QRect(-4, -4, 1288, 808)), QRect(1, 1, 1278, 798));
    const QRect normal(100, 50, 600, 400);
    EXPECT_EQ(CoverBounds(monitor, normal), normal);
    // Covering the monitor only up to its last pixel column is no maximised window.
    const QRect almost(0, 0, 1279, 800);
    EXPECT_EQ(CoverBounds(monitor, almost), almost);
}

namespace {

// What one showing of the notice looked like while it was up.
struct NoticeSeen
{
    std::array<QString, 4> Texts;
    QString MoonText;
    bool Covered = false;
    int Alpha = -1;
    QRect Geometry;
};

} // namespace

class NoticeTest : public WindowTest
{
protected:
    // Watches for the modal notice; records it and closes it (by default with the OK
    // button), so that a notice run inside show() or a handler returns.
    void SetUp() override
    {
        Poll.setInterval(10);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            auto *notice = qobject_cast<TTodayMsgForm *>(QApplication::activeModalWidget());
            if (notice == nullptr || !notice->isVisible() || Closing)
                return;
            Closing = true;
            NoticeSeen seen;
            for (int n = 0; n < 4; ++n)
                seen.Texts[n] = notice->InfMemos[n]->toPlainText();
            seen.MoonText = notice->MoonTextMemo->toPlainText();
            auto *cover = notice->parentWidget()->findChild<TModalScrForm *>();
            seen.Covered = cover != nullptr && cover->Covering();
            seen.Alpha = cover != nullptr ? cover->Alpha() : -1;
            seen.Geometry = notice->frameGeometry();
            Seen.append(seen);
            if (WhileOpen)
                WhileOpen(notice);
            else
                QTest::mouseClick(notice->OkSpeedButton, Qt::LeftButton);
            Closing = false;
        });
        Poll.start();
    }

    void TearDown() override
    {
        Poll.stop();
        WindowTest::TearDown();
    }

    // The window with its notice and cover, as the program starts them; shown, painted
    // once, and any start-up notice answered.
    std::unique_ptr<TLorvaneForm> StartWithNotice()
    {
        auto form = std::make_unique<TLorvaneForm>(
            ProgramLocation(Folder.FilePath(u"Lorvane"_s), QCoreApplication::applicationDirPath()));
        form->MakeNoticeWindowsWhenNeeded();
        form->show();
        for (int i = 0; i < 5 && !form->FirstShown(); ++i)
            QTest::qWait(20);
        EXPECT_TRUE(form->FirstShown());
        QTest::qWait(20);
        return form;
    }

    QString LastMsgAction()
    {
        return UsrIniFile(Folder.FilePath(u"Lorvane.INI"_s))
            .ReadString(u"Log", u"LastMsgAction", QString());
    }

    void WriteNotes()
    {
        const QString notes = u"0020240503=会議資料\\n提出\r\n0120240504=ジム\r\n"
                              u"0200000503=姪の誕生日\r\n"_s;
        Folder.Write(u"LV_DATA.TXT"_s, notes.toUtf8().prepend("\xEF\xBB\xBF"));
        Folder.Write(u"INFO.TXT"_s, u"2024/05/03=町内清掃\r\n"_s.toUtf8().prepend("\xEF\xBB\xBF"));
    }

    QTimer Poll;
    bool Closing = false;
    QList<NoticeSeen> Seen;
    std::function<void(TTodayMsgForm *)> WhileOpen;
};

// Today has an anniversary only; the start-up notice depends on which categories count.
TEST_F(NoticeTest, StartUpNoticeFollowsTheConditions)
{
    Folder.Write(u"LV_DATA.TXT"_s, "0200000508=anniversary\r\n");
    struct Case
    {
        const char16_t *Options;
        int Shown;
    };
    const Case cases[] = {
        { u"MsgShow=0\r\nMsgNoCheck=1", 0 },
        { u"MsgShow=1\r\nMsgCheck1=1\r\nMsgCheck2=0\r\nMsgCheck3=0\r\nMsgCheck4=0", 0 },
        { u"MsgShow=1\r\nMsgCheck1=0\r\nMsgCheck2=0\r\nMsgCheck3=1\r\nMsgCheck4=0", 1 },
        { u"MsgShow=1\r\nMsgCheck1=0\r\nMsgCheck2=0\r\nMsgCheck3=0\r\nMsgCheck4=0\r\n"
          u"MsgNoCheck=1",
          1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Options).toStdString());
        Seen.clear();
        WriteSettings(u"[Option]\r\n"_s + QString::fromUtf16(c.Options)
                      + u"\r\n[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
        auto form = StartWithNotice();
        EXPECT_EQ(Seen.size(), c.Shown);
        ASSERT_TRUE(form->close());
        // The record is written after every start-up notice, once a day or not.
        EXPECT_EQ(LastMsgAction(), c.Shown ? u"2024/05/08 10:00:00"_s : QString());
    }
}

TEST_F(NoticeTest, OnceADayShowsTheFirstStartOfEachDay)
{
    const auto start = [this](const QString &moment) {
        WriteSettings(u"[Option]\r\nMsgShow=1\r\nMsgOnce=1\r\nMsgNoCheck=1\r\n[Log]\r\n"_s
                      + u"LastMsgAction="_s + LastMsgAction() + u"\r\n[Test]\r\nDebugTime="_s
                      + moment + u"\r\n"_s);
        Seen.clear();
        auto form = StartWithNotice();
        EXPECT_TRUE(form->close());
        return Seen.size();
    };
    EXPECT_EQ(start(u"2024/05/08 08:00:00"_s), 1);
    EXPECT_EQ(LastMsgAction(), u"2024/05/08 8:00:00"_s);
    EXPECT_EQ(start(u"2024/05/08 23:59:00"_s), 0);
    EXPECT_EQ(LastMsgAction(), u"2024/05/08 8:00:00"_s);
    EXPECT_EQ(start(u"2024/05/09 00:01:00"_s), 1);
}

// 3 May 2024 is a holiday with a line in the calendar information file, a note with a
// stored line break and an anniversary.
TEST_F(NoticeTest, ShowsTodaysNotesHolidayAndMoon)
{
    WriteNotes();
    WriteSettings(u"[General]\r\nExtInfFile="_s + Folder.FilePath(u"INFO.TXT"_s)
                  + u"\r\n[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\n"
                    u"[Test]\r\nDebugTime=2024/05/03 10:00:00\r\n"_s);
    std::array<int, 3> panelHeights {};
    WhileOpen = [&panelHeights](TTodayMsgForm *notice) {
        notice->resize(300, 600);
        QTest::qWait(20);
        for (int n = 0; n < 3; ++n)
            panelHeights[n] = notice->MemPanels[n]->height();
        notice->CloseAction->trigger();
    };
    auto form = StartWithNotice();
    ASSERT_EQ(Seen.size(), 1);
    const NoticeSeen &seen = Seen.first();
    EXPECT_EQ(seen.Texts[0], u"会議資料\n提出"_s);
    EXPECT_EQ(seen.Texts[1], QString()); // schedule 2 is on the 4th
    EXPECT_EQ(seen.Texts[2], u"姪の誕生日"_s);
    EXPECT_EQ(seen.Texts[3], u"憲法記念日\n町内清掃"_s);
    const QStringList moonLines = seen.MoonText.split(u'\n');
    ASSERT_EQ(moonLines.size(), 4);
    EXPECT_EQ(moonLines[0], QString());
    EXPECT_TRUE(moonLines[1].contains(u" 月齢 "_s)) << moonLines[1].toStdString();
    // After 3 May 2024 the new moon (8 May) comes before the full moon (23 May).
    EXPECT_EQ(moonLines[2], u"次の新月 24/05/08 12 時"_s);
    EXPECT_EQ(moonLines[3], u"次の満月 24/05/23 23 時"_s);

    // The empty schedule 2 shrinks to one line; the others share the space.
    EXPECT_LT(panelHeights[1], panelHeights[0] / 2);
    EXPECT_EQ(panelHeights[0], panelHeights[2]);
}

TEST_F(NoticeTest, CoverLiesOverTheMainWindowWhileTheNoticeIsUp)
{
    const QString options = u"[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\nMsgModalScr=1\r\n"
                            u"MsgModalAlpha=300\r\nMsgSound=\r\n"_s;
    // Opened before the first paint: no cover.
    WriteSettings(options + u"FitMsgToCal=0\r\n"_s);
    {
        auto form = StartWithNotice();
        ASSERT_EQ(Seen.size(), 1);
        EXPECT_FALSE(Seen[0].Covered);
        EXPECT_TRUE(form->close());
    }
    // Opened after the first paint: covered, with the low 8 bits of 300.
    Seen.clear();
    WriteSettings(options + u"FitMsgToCal=1\r\n"_s);
    auto form = StartWithNotice();
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_TRUE(Seen[0].Covered);
    EXPECT_EQ(Seen[0].Alpha, 44);
    auto *cover = form->findChild<TModalScrForm *>();
    EXPECT_FALSE(cover->Covering());

    // The user command shows it too, and writes no record; the overlay darkens the window.
    const QString record = form->Settings().ReadString(u"Log", u"LastMsgAction", QString());
    EXPECT_FALSE(record.isEmpty());
    FindControl<QLineEdit>(*form, u"ModalAlphaEdit"_s)->setText(u"128"_s);
    QImage covered;
    WhileOpen = [&](TTodayMsgForm *notice) {
        covered = form->grab().toImage();
        notice->EscAction->trigger();
    };
    const QImage plain = form->grab().toImage();
    form->findChild<QAction *>(u"TodayMsgAction"_s)->trigger();
    ASSERT_EQ(Seen.size(), 2);
    EXPECT_TRUE(Seen[1].Covered);
    EXPECT_FALSE(cover->Covering());
    const QPoint probe(form->width() / 2, form->height() / 2);
    const QColor before = plain.pixelColor(probe);
    const QColor after = covered.pixelColor(probe);
    EXPECT_NEAR(after.red(), before.red() / 2, 2);
    EXPECT_NEAR(after.green(), before.green() / 2, 2);
    EXPECT_EQ(form->Settings().ReadString(u"Log", u"LastMsgAction", QString()), record);
}

TEST_F(NoticeTest, PlacementFitsTheCalendarOrIsRemembered)
{
    WriteSettings(u"[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\nFitMsgToCal=1\r\n"_s);
    {
        auto form = StartWithNotice();
        ASSERT_EQ(Seen.size(), 1);
        EXPECT_EQ(Seen[0].Geometry.topLeft(), form->frameGeometry().topLeft());
        EXPECT_EQ(Seen[0].Geometry.size(),
                  QSize(FindControl<Panel>(*form, u"CalPanel"_s)->width(),
                        FindControl<Panel>(*form, u"CalPanel"_s)->height() - 2));
        EXPECT_TRUE(form->close());
        EXPECT_FALSE(Folder.Read(u"Lorvane.INI"_s).contains("[TodayMsg]"));
    }
    Seen.clear();
    WriteSettings(u"[Option]\r\nMsgShow=1\r\nMsgNoCheck=1\r\n"
                  u"[TodayMsg]\r\nWinLeft=40\r\nWinTop=30\r\nWinWidth=300\r\nWinHeight=420\r\n"_s);
    QRect moved;
    WhileOpen = [&moved](TTodayMsgForm *notice) {
        notice->move(60, 70);
        notice->resize(310, 430);
        moved = notice->frameGeometry();
        notice->CloseAction->trigger();
    };
    auto form = StartWithNotice();
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(Seen[0].Geometry, QRect(40, 30, 300, 420));
    EXPECT_TRUE(form->close());
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    EXPECT_EQ(ini.ReadInteger(u"TodayMsg", u"WinLeft", 0), 60);
    EXPECT_EQ(ini.ReadInteger(u"TodayMsg", u"WinTop", 0), 70);
    EXPECT_EQ(ini.ReadInteger(u"TodayMsg", u"WinWidth", 0), moved.width());
    EXPECT_EQ(ini.ReadInteger(u"TodayMsg", u"WinHeight", 0), moved.height());
}

// A missing sound file rings the default sound and the notice still opens and closes.
// The notice's windows are made when it first opens. A test display after a start-up
// notice that its conditions held back shows that notice's texts.
TEST_F(NoticeTest, WindowsAreMadeWhenTheNoticeFirstOpens)
{
    WriteNotes();
    WriteSettings(u"[Option]\r\nMsgShow=1\r\nMsgCheck1=0\r\nMsgCheck2=0\r\nMsgCheck3=0\r\n"
                  u"MsgCheck4=0\r\n[Test]\r\nDebugTime=2024/05/03 10:00:00\r\n"_s);
    auto form = StartWithNotice();
    ASSERT_TRUE(Seen.isEmpty());
    EXPECT_EQ(form->findChild<TTodayMsgForm *>(), nullptr);
    EXPECT_EQ(form->findChild<TModalScrForm *>(), nullptr);

    form->findChild<QPushButton *>(u"TestMsgBtn"_s)->click();
    ASSERT_EQ(Seen.size(), 1);
    EXPECT_EQ(Seen[0].Texts[0], u"会議資料\n提出"_s);
    form->findChild<QAction *>(u"TodayMsgAction"_s)->trigger();
    EXPECT_EQ(Seen.size(), 2);
    EXPECT_EQ(form->findChildren<TTodayMsgForm *>().size(), 1);
    EXPECT_EQ(form->findChildren<TModalScrForm *>().size(), 1);
}

TEST_F(NoticeTest, TestButtonWithUnplayableSoundDoesNotHang)
{
    WriteSettings(u"[Option]\r\nMsgSound="_s + Folder.FilePath(u"none.wav"_s) + u"\r\n"_s);
    auto form = StartWithNotice();
    ASSERT_TRUE(Seen.isEmpty());
    QSignalSpy fallback(form->findChild<SoundPlayer *>(), &SoundPlayer::DefaultSoundPlayed);
    form->findChild<QPushButton *>(u"TestMsgBtn"_s)->click();
    EXPECT_EQ(Seen.size(), 1);
    EXPECT_EQ(fallback.size(), 1);
    EXPECT_EQ(LastMsgAction(), QString());
    // The user command plays nothing.
    form->findChild<QAction *>(u"TodayMsgAction"_s)->trigger();
    EXPECT_EQ(Seen.size(), 2);
    EXPECT_EQ(fallback.size(), 1);
}

// The chosen file shows in the box and plays once (here the default sound: no device).
TEST_F(NoticeTest, SoundFileChooserTakesAnExistingFile)
{
    const QString chime = Folder.Write(u"chime.wav"_s, "RIFF");
    auto form = StartWithNotice();
    QSignalSpy played(form->findChild<SoundPlayer *>(), &SoundPlayer::DefaultSoundPlayed);
    QString title;
    QTimer::singleShot(0, [&title, chime] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->selectFile(chime);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept checks the name
    });
    form->findChild<QPushButton *>(u"RefSndBtn"_s)->click();
    EXPECT_EQ(title, u"お知らせ音の指定"_s);
    EXPECT_EQ(QDir::fromNativeSeparators(FindControl<QLineEdit>(*form, u"MsgSoundEdit"_s)->text()),
              chime);
    // Without an audio device at once; with one, when decoding has failed.
    EXPECT_TRUE(played.size() == 1 || played.wait(2000));
}

TEST_F(NoticeTest, EnterAndEscClose)
{
    auto form = StartWithNotice();
    for (Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
        WhileOpen = [key](TTodayMsgForm *notice) {
            // The keys reach the window's shortcuts once it is the active widget window.
            EXPECT_TRUE(
                QTest::qWaitFor([notice] { return QApplication::activeWindow() == notice; }));
            QTest::keyClick(notice, key);
        };
        form->findChild<QAction *>(u"TodayMsgAction"_s)->trigger();
        EXPECT_FALSE(form->findChild<TTodayMsgForm *>()->isVisible());
    }
    EXPECT_EQ(Seen.size(), 2);
}

TEST_F(NoticeTest, Screenshot)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    QDir().mkpath(target);
    WriteNotes();
    WriteSettings(u"[General]\r\nExtInfFile="_s + Folder.FilePath(u"INFO.TXT"_s)
                  + u"\r\n[Option]\r\nMsgModalScr=1\r\nMsgModalAlpha=128\r\n"
                    u"[TodayMsg]\r\nWinLeft=40\r\nWinTop=40\r\n"
                    u"[Test]\r\nDebugTime=2024/05/03 10:00:00\r\n"_s);
    auto form = StartWithNotice();
    QImage shot;
    WhileOpen = [&](TTodayMsgForm *notice) {
        notice->move(form->frameGeometry().topLeft() + QPoint(40, 40));
        QTest::qWait(50);
        EXPECT_TRUE(notice->grab().save(target + u"/notice-alone.png"_s));
        shot = form->grab().toImage();
        QPainter painter(&shot);
        painter.drawPixmap(notice->frameGeometry().topLeft() - form->frameGeometry().topLeft(),
                           notice->grab());
        painter.end();
        notice->CloseAction->trigger();
    };
    form->findChild<QAction *>(u"TodayMsgAction"_s)->trigger();
    EXPECT_TRUE(shot.save(target + u"/notice.png"_s));
}
