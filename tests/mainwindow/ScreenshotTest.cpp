// Pictures of the window for a person to look at: run with LV_SCREENSHOT_DIR set to a
// folder; without it the test is skipped.
#include "FindControl.h"
#include "WindowFixture.h"

#include "GradientStatusBar.h"
#include "PageControl.h"
#include "PaintBox.h"

#include <QAction>
#include <QDir>
#include <QMenu>

using namespace Qt::StringLiterals;

// Brings the window into a series of states through its settings, data file, actions and menus,
// and saves a PNG of each. The tests check that saving and closing succeed, not what the pictures
// show. Settings and data are written before the Start that is to read them, and pending events
// are processed after a change so that the grab shows its result.
TEST_F(WindowTest, Screenshots)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    QDir().mkpath(target);

    // Golden Week 2024: 3, 4, 5 May and the substitute holiday on the 6th.
    WriteSettings(u"[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
    {
        // The block closes and destroys the first window before the files are rewritten for the
        // second.
        auto form = Start();
        EXPECT_TRUE(form->grab().save(target + u"/default.png"_s));
        ASSERT_TRUE(form->close());
    }

    const QString notes = u"0020240502=歯医者 15:00\r\n0020240506=帰省から戻る\r\n"
                          u"0020240508=会議資料\\n提出\r\n0020240510=旅行\r\n"
                          u"0120240508=ジム\r\n0120240520=車検\r\n0200000505=姪の誕生日\r\n"
                          u"0200000509=結婚記念日\r\n"_s;
    // The data file is UTF-8 and starts with a byte order mark.
    Folder.Write(u"LV_DATA.TXT"_s, notes.toUtf8().prepend("\xEF\xBB\xBF"));
    // A wider day column has room for the moons and the holiday names beside the dates.
    WriteSettings(u"[General]\r\nWekBtnWidth=230\r\n[Test]\r\nDebugTime=2024/05/08 10:00:00\r\n"_s);
    auto form = Start();
    EXPECT_TRUE(form->grab().save(target + u"/notes.png"_s));
    form->findChild<QAction *>(u"ChgMemo4Action"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(target + u"/calendar-category.png"_s));

    // The options sheet belongs to the outer page control; the loop then walks the inner control's
    // pages. The count comes from the control, so a page added later gets its picture too.
    FindControl<PageControl>(*form, u"RzPageControl1"_s)
        ->SetActivePage(FindControl<QWidget>(*form, u"OptSheet"_s));
    for (int page = 0; page < FindControl<PageControl>(*form, u"RzPageControl2"_s)->PageCount();
         ++page) {
        FindControl<PageControl>(*form, u"RzPageControl2"_s)->SetActivePageIndex(page);
        QCoreApplication::processEvents();
        // File names count from 1: page index 0 becomes options-1.png.
        EXPECT_TRUE(form->grab().save(target + u"/options-%1.png"_s.arg(page + 1)));
    }
}

TEST_F(WindowTest, StatusBarAndGridMenuScreenshots)
{
    const QString target = qEnvironmentVariable("LV_SCREENSHOT_DIR");
    if (target.isEmpty())
        GTEST_SKIP() << "LV_SCREENSHOT_DIR not set";
    QDir().mkpath(target);

    // A full moon day, one count date ahead and one behind.
    WriteSettings(u"[Option]\r\nCountDate=2025/03/24\r\nCountDate2=2025/03/01\r\n"
                  u"[Test]\r\nDebugTime=2025/03/14 21:30:00\r\n"_s);
    // Seen from 14 March, the count dates lie 10 days ahead and 13 days back.
    auto form = Start();
    form->findChild<QAction *>(u"NxtDayAction"_s)->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(target + u"/navigation-window.png"_s));
    EXPECT_TRUE(FindControl<GradientStatusBar>(*form, u"RzStatusBar1"_s)
                    ->grab()
                    .save(target + u"/status-bar.png"_s));

    // Unlike exec(), popup() returns at once, so the test can go on to grab the open menu. It
    // takes screen coordinates, hence mapToGlobal.
    FindControl<QMenu>(*form, u"CalPopupMenu"_s)
        ->popup(FindControl<PaintBox>(*form, u"CalPaintBox"_s)->mapToGlobal(QPoint(40, 40)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        FindControl<QMenu>(*form, u"CalPopupMenu"_s)->grab().save(target + u"/grid-menu.png"_s));
    // Hidden before the header's menu is opened below.
    FindControl<QMenu>(*form, u"CalPopupMenu"_s)->hide();

    FindControl<QMenu>(*form, u"JumpPopupMenu"_s)
        ->popup(FindControl<PaintBox>(*form, u"HeaderPaintBox"_s)->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        FindControl<QMenu>(*form, u"JumpPopupMenu"_s)->grab().save(target + u"/month-menu.png"_s));
    FindControl<QMenu>(*form, u"JumpPopupMenu"_s)->hide();
}
