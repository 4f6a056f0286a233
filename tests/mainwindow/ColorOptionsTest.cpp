// The colour, font and tab-style options driven on the real window: the dialogs answered
// as a user answers them, the effects on the window and the settings file at close.
#include "FindControl.h"
#include "WindowFixture.h"

#include "GradientStatusBar.h"
#include "PageControl.h"
#include "TabControl.h"
#include "UsrIniFile.h"

#include <QAbstractItemDelegate>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Answers the next modal dialog of the given type as soon as it is up.
template<typename Dialog> void AnswerNextDialog(std::function<void(Dialog *)> answer)
{
    // A modal dialog blocks its caller in a nested event loop, so the answer has to be armed
    // before the click that opens the dialog; the timer then fires inside that loop. Its parent is
    // the application because it outlives this call. With no dialog of the type on screen it keeps
    // polling, and would answer a later one.
    auto *timer = new QTimer(QApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Stopped before the answer runs, since an event loop entered by the answer could
        // otherwise fire it a second time. The timer is the sender of the signal being handled,
        // hence deleteLater() and not delete.
        timer->stop();
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// A file dialog closed with the file chosen, as its OK button does once a file is picked.
void ChooseFile(const QString &path)
{
    AnswerNextDialog<QFileDialog>([path](QFileDialog *dialog) {
        dialog->selectFile(path);
        // done() is public in QDialog but protected in QFileDialog, hence the cast; the virtual
        // call still reaches the file dialog. It also goes around accept(), which checks the file
        // name itself and could keep the dialog open for a path in a folder that does not exist.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    });
}

void ShowOptionPage(TLorvaneForm &form, const QString &pageName)
{
    // The option pages are nested: first the outer control must show the options sheet, then the
    // inner one the page asked for, which is looked up among the inner control's children. Pending
    // events are handled at the end so that positions and grabs taken by the caller see the page
    // laid out.
    FindControl<PageControl>(form, u"RzPageControl1"_s)
        ->SetActivePage(FindControl<QWidget>(form, u"OptSheet"_s));
    FindControl<PageControl>(form, u"RzPageControl2"_s)
        ->SetActivePage(
            FindControl<PageControl>(form, u"RzPageControl2"_s)->findChild<QWidget *>(pageName));
    QCoreApplication::processEvents();
}

int Index(ColorIndex index)
{
    // The enum's value is both the row in the colour list and the index into the colour table.
    return static_cast<int>(index);
}

} // namespace

TEST_F(WindowTest, ColourListDrawsSwatchesCaptionsAndGroupLines)
{
    // Colour numbers keep red in the lowest byte, so 255 is pure red, the QColor(255, 0, 0)
    // expected at the end.
    WriteSettings(u"[Color]\r\nMoon=255\r\n"_s);
    auto form = Start();
    ShowOptionPage(*form, u"Opt2TabSheet"_s);
    QListWidget *list = FindControl<QListWidget>(*form, u"OptColListBox"_s);
    ASSERT_EQ(list->count(), kColorCount);
    EXPECT_EQ(list->currentRow(), 0);
    const int fontHeight = QFontInfo(list->font()).pixelSize();
    // Integer arithmetic: a font 13 pixels high gives rows of 39 / 2 = 19 pixels.
    EXPECT_EQ(list->visualItemRect(list->item(1)).height(), fontHeight * 3 / 2);

    const QImage image = list->viewport()->grab().toImage();
    const QColor gray = ToQColor(kClGrayText);
    // Two pixels are probed in each row: one on its top edge, which is gray just where a line
    // opens a new group, and one 15 pixels from the left, inside the swatch. Row 0, the current
    // one, is left out.
    for (int i = 1; i < 12; ++i) {
        const QRect rect = list->visualItemRect(list->item(i));
        const bool group = i == Index(ColorIndex::Moon) || i == Index(ColorIndex::HoliDay);
        EXPECT_EQ(image.pixelColor(rect.left() + 50, rect.top()) == gray, group) << i;
        EXPECT_EQ(image.pixelColor(rect.left() + 15, rect.center().y()),
                  ToQColor(form->ColorSet()[i]))
            << i;
    }
    EXPECT_EQ(image.pixelColor(15, list->visualItemRect(list->item(2)).center().y()),
              QColor(255, 0, 0));
}

TEST_F(WindowTest, ColourChosenInTheDialogRecoloursTheWindowAndIsWrittenAtClose)
{
    auto form = Start();
    ShowOptionPage(*form, u"Opt2TabSheet"_s);
    const QColor chosen(0x12, 0x34, 0x56);

    // Cancel leaves the colour as it was.
    AnswerNextDialog<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
    // No row is picked here: the list starts on its first row, the window's background colour.
    FindControl<QPushButton>(*form, u"RefColBtn"_s)->click();
    EXPECT_EQ(form->ColorSet()[ColorIndex::BackGr], kClBtnFace);

    AnswerNextDialog<QColorDialog>([chosen](QColorDialog *dialog) {
        dialog->setCurrentColor(chosen);
        dialog->accept();
    });
    FindControl<QPushButton>(*form, u"RefColBtn"_s)->click();
    // Red 0x12 goes to the lowest byte and blue 0x56 to the highest of the three, so the number
    // reads in reverse: 0x563412.
    EXPECT_EQ(form->ColorSet()[ColorIndex::BackGr], 0x563412);
    EXPECT_EQ(form->palette().color(QPalette::Window), chosen);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->Colors().Unselected, chosen);
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->Colors().Unselected, chosen);
    EXPECT_EQ(FindControl<GradientStatusBar>(*form, u"RzStatusBar1"_s)->GradientStart(), chosen);
    EXPECT_EQ(FindControl<GradientStatusBar>(*form, u"RzStatusBar1"_s)->GradientStop(), chosen);
    // The option pages keep the system's colours.
    EXPECT_EQ(
        FindControl<PageControl>(*form, u"RzPageControl2"_s)->palette().color(QPalette::Window),
        ToQColor(kClBtnFace));

    // A double click on an item opens the dialog for that item.
    QListWidget *list = FindControl<QListWidget>(*form, u"OptColListBox"_s);
    list->setCurrentRow(Index(ColorIndex::MemoBgX));
    // Lets the list finish any scrolling to the new row before the item's position is read for the
    // clicks.
    QCoreApplication::processEvents();
    AnswerNextDialog<QColorDialog>([](QColorDialog *dialog) {
        dialog->setCurrentColor(QColor(0, 0, 255));
        dialog->accept();
    });
    const QPoint itemCentre = list->visualItemRect(list->currentItem()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemCentre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, itemCentre);
    EXPECT_EQ(ToDoMemo(*form, 0)->palette().color(QPalette::Base), QColor(0, 0, 255));

    ASSERT_TRUE(form->close());
    // Opened only after close() has returned, because closing is what writes the colours. Blue,
    // QColor(0, 0, 255), is stored as 0xFF0000.
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    EXPECT_EQ(ini.ReadInteger(u"Color", u"BackGr", 0), 0x563412);
    EXPECT_EQ(ini.ReadInteger(u"Color", u"MemoBgX", 0), 0xFF0000);
}

TEST_F(WindowTest, ColourSetExportedAndImportedRestoresEveryColour)
{
    // Three notations of a number: hexadecimal after $, decimal (16711680 is 0xFF0000, blue) and
    // negative (-16777201 is 0xFF00000F in 32 bits).
    WriteSettings(u"[Color]\r\nMoon=$00123456\r\nWeek6=16711680\r\nFindFg=-16777201\r\n"_s);
    // The export goes into a file that already exists: its foreign section must stay, and the old
    // Moon=1 must give way to 0x123456.
    Folder.Write(u"Colors.INI"_s, "[Other]\r\nKeep=1\r\n[Color]\r\nMoon=1\r\n");
    auto form = Start();
    ShowOptionPage(*form, u"Opt2TabSheet"_s);
    const ColorTable original = form->ColorSet();

    ChooseFile(Folder.FilePath(u"Colors.INI"_s));
    FindControl<QPushButton>(*form, u"ExpColBtn"_s)->click();
    EXPECT_TRUE(Messages.Messages.isEmpty());
    const UsrIniFile exported(Folder.FilePath(u"Colors.INI"_s));
    EXPECT_EQ(exported.ReadString(u"Other", u"Keep", {}), u"1"_s);
    EXPECT_EQ(exported.ReadInteger(u"Color", u"Moon", 0), 0x123456);

    // Moves two colours away from the saved set, so an import that did nothing would fail the
    // comparison. The background is one of them because it also shows in the window's palette,
    // which the import has to refresh.
    form->ApplyColor(Index(ColorIndex::Moon), 0);
    form->ApplyColor(Index(ColorIndex::BackGr), 0xFFFFFF);
    ChooseFile(Folder.FilePath(u"Colors.INI"_s));
    FindControl<QPushButton>(*form, u"InpColBtn"_s)->click();
    EXPECT_EQ(form->ColorSet(), original);
    EXPECT_EQ(form->palette().color(QPalette::Window), ToQColor(kClBtnFace));

    // A file without the section gives every colour its default, silently.
    Folder.Write(u"Empty.INI"_s, "[General]\r\nCalWidth=200\r\n");
    ChooseFile(Folder.FilePath(u"Empty.INI"_s));
    FindControl<QPushButton>(*form, u"InpColBtn"_s)->click();
    // Entries missing from the file are reset, not kept from the import before.
    EXPECT_EQ(form->ColorSet(), DefaultColors());
    EXPECT_TRUE(Messages.Messages.isEmpty());

    // A file that cannot be written is reported, and nothing else changes.
    ChooseFile(Folder.FilePath(u"missing/Colors.INI"_s));
    FindControl<QPushButton>(*form, u"ExpColBtn"_s)->click();
    // The list was empty until here, so this one message comes from the failed export.
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].kind, ShownMessage::Kind::Error);
    EXPECT_EQ(Messages.Messages[0].text, u"保存に失敗しました。"_s);
    EXPECT_EQ(Messages.Messages[0].caption, u"エラー"_s);
    EXPECT_EQ(form->ColorSet(), DefaultColors());
}

TEST_F(WindowTest, EyedropperTakesTheColourUnderTheCursor)
{
    // Blue 0x20, green 0x40, red 0x80: the same colour is QColor(0x80, 0x40, 0x20) on the panel
    // below.
    WriteSettings(u"[Color]\r\nMoon=$00204080\r\n"_s);
    auto form = Start();
    ShowOptionPage(*form, u"Opt2TabSheet"_s);
    QListWidget *list = FindControl<QListWidget>(*form, u"OptColListBox"_s);
    // Both items are at the top of the list, so it does not scroll.
    const int target = Index(ColorIndex::Shadow);
    list->setCurrentRow(target);

    // The cursor rests on the swatch of the moon's colour while the button is held.
    const QRect moonItem = list->visualItemRect(list->item(Index(ColorIndex::Moon)));
    // The eyedropper reads the screen at the real cursor position, which the simulated press does
    // not move, so the cursor is placed first.
    QCursor::setPos(list->viewport()->mapToGlobal(QPoint(10, moonItem.center().y())));
    QTest::mousePress(FindControl<QLabel>(*form, u"SpuitImage"_s), Qt::LeftButton);
    EXPECT_FALSE(FindControl<QLabel>(*form, u"SpuitImage"_s)->isVisible());
    EXPECT_TRUE(FindControl<QTimer>(*form, u"SpuitTimer"_s)->isActive());
    // An assertion that ends the test, since the next line dereferences the pointer.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(1, 30));
    // Time for the timer to sample the screen at least once; until then the panel does not show
    // the colour under the cursor.
    QTest::qWait(250);
    EXPECT_EQ(FindControl<QFrame>(*form, u"SpuitPanel"_s)->palette().color(QPalette::Window),
              QColor(0x80, 0x40, 0x20));
    // The release goes to the panel, not to the label that took the press and is hidden by now. It
    // stores the panel's colour in the list's current row and undoes the three changes made by the
    // press.
    QTest::mouseRelease(FindControl<QFrame>(*form, u"SpuitPanel"_s), Qt::LeftButton);
    EXPECT_EQ(form->ColorSet()[target], 0x204080);
    EXPECT_TRUE(FindControl<QLabel>(*form, u"SpuitImage"_s)->isVisible());
    EXPECT_FALSE(FindControl<QTimer>(*form, u"SpuitTimer"_s)->isActive());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Released before the first look at the screen: the panel's resting colour.
    QTest::mousePress(FindControl<QLabel>(*form, u"SpuitImage"_s), Qt::LeftButton);
    QTest::mouseRelease(FindControl<QFrame>(*form, u"SpuitPanel"_s), Qt::LeftButton);
    // The panel was left with the moon's colour by the first pick, so the press must have reset
    // it. The conversion there and back turns the system colour constant into the plain colour
    // number that the eyedropper stores.
    EXPECT_EQ(form->ColorSet()[target], ToTColor(ToQColor(kClBtnFace)));

    // The right button, or no colour chosen, does nothing.
    QTest::mousePress(FindControl<QLabel>(*form, u"SpuitImage"_s), Qt::RightButton);
    EXPECT_FALSE(FindControl<QTimer>(*form, u"SpuitTimer"_s)->isActive());
    // Row -1 means no current item, so there is no colour to replace and the press must not start
    // the timer.
    list->setCurrentRow(-1);
    QTest::mousePress(FindControl<QLabel>(*form, u"SpuitImage"_s), Qt::LeftButton);
    EXPECT_FALSE(FindControl<QTimer>(*form, u"SpuitTimer"_s)->isActive());
    EXPECT_TRUE(FindControl<QLabel>(*form, u"SpuitImage"_s)->isVisible());
}

TEST_F(WindowTest, TabStylesFollowTheirBoxesAndAreWrittenAtClose)
{
    // The number in the settings is the index in the combo box: 1 is the cut corner, 3 the round
    // corners, and the indexes 4 and 5 chosen last come back as 4 and 5 in the file.
    WriteSettings(u"[Option]\r\nTabStyle1=1\r\nTabStyle2=3\r\n"_s);
    auto form = Start();
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->Style(), TabStyle::CutCorner);
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->Style(),
              TabStyle::RoundCorners);

    FindControl<QComboBox>(*form, u"TabStyle1ComboBox"_s)->setCurrentIndex(2);
    FindControl<QComboBox>(*form, u"TabStyle2ComboBox"_s)->setCurrentIndex(5);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->Style(), TabStyle::DoubleSlant);
    EXPECT_EQ(FindControl<TabControl>(*form, u"MemRzTabControl"_s)->Style(),
              TabStyle::SquareCorners);
    // No selection changes nothing.
    FindControl<QComboBox>(*form, u"TabStyle1ComboBox"_s)->setCurrentIndex(-1);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl1"_s)->Style(), TabStyle::DoubleSlant);
    // A valid choice again after the cleared box; this is the value expected in the file at the
    // end.
    FindControl<QComboBox>(*form, u"TabStyle1ComboBox"_s)->setCurrentIndex(4);

    // The bottom tabs' picture is the top tabs' one upside down.
    QImage top(80, 24, QImage::Format_RGB32);
    QImage bottom(80, 24, QImage::Format_RGB32);
    for (auto [box, image] :
         { std::pair { FindControl<QComboBox>(*form, u"TabStyle1ComboBox"_s), &top },
           std::pair { FindControl<QComboBox>(*form, u"TabStyle2ComboBox"_s), &bottom } }) {
        // Lives for one pass of the loop, so painting on the image has ended before its pixels are
        // read. Both delegates draw their first item with the same size, which makes the two
        // pictures comparable row by row.
        QPainter painter(image);
        QStyleOptionViewItem option;
        option.rect = image->rect();
        option.font = box->font();
        box->itemDelegate()->paint(&painter, option, box->model()->index(0, 0));
    }
    EXPECT_NE(top, bottom);
    const QColor face = ToQColor(form->ColorSet()[ColorIndex::BackGr]);
    // Counts, for each row, the pixels in the window's background colour. This profile describes
    // the shape from top to bottom and ignores where in a row the pixels lie.
    const auto faceRows = [&face](const QImage &image) {
        QList<int> rows;
        for (int y = 0; y < image.height(); ++y) {
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == face;
            rows.append(count);
        }
        return rows;
    };
    // The mirror image sits one row lower than an exact flip. Reversing the 24 counts puts bottom
    // row 23 first; the 0 in front moves it to row 1 and the last count, bottom row 0, drops out.
    // So top row 0 must hold no background pixel, and top row y must match bottom row 24 - y.
    QList<int> mirrored = faceRows(bottom);
    std::reverse(mirrored.begin(), mirrored.end());
    mirrored.prepend(0);
    mirrored.removeLast();
    EXPECT_EQ(faceRows(top), mirrored);

    ASSERT_TRUE(form->close());
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    EXPECT_EQ(ini.ReadInteger(u"Option", u"TabStyle1", -1), 4);
    EXPECT_EQ(ini.ReadInteger(u"Option", u"TabStyle2", -1), 5);
}

TEST_F(WindowTest, FontDialogChangesTheFontsOfTheWindowAndLimitsTheOptionPages)
{
    auto form = Start();
    ShowOptionPage(*form, u"Opt3TabSheet"_s);
    QListWidget *list = FindControl<QListWidget>(*form, u"OptFontListBox"_s);
    ASSERT_EQ(list->count(), kFontCount);
    EXPECT_EQ(list->item(2)->text(), u"予定／メモのテキスト"_s);
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(),
              QFontInfo(list->font()).pixelSize() + 6);

    list->setCurrentRow(static_cast<int>(FontIndex::MemoFont));
    AnswerNextDialog<QFontDialog>([](QFontDialog *dialog) {
        dialog->setCurrentFont(QFont(u"IPAGothic"_s, 15));
        dialog->accept();
    });
    FindControl<QPushButton>(*form, u"RefFontBtn"_s)->click();
    // One font entry serves both the day memos and the to-do memos.
    EXPECT_EQ(DayMemo(*form, 3)->font().pointSize(), 15);
    EXPECT_EQ(ToDoMemo(*form, 1)->font().pointSize(), 15);

    list->setCurrentRow(static_cast<int>(FontIndex::OptionFont));
    AnswerNextDialog<QFontDialog>([](QFontDialog *dialog) {
        dialog->setCurrentFont(QFont(u"IPAGothic"_s, 14));
        dialog->accept();
    });
    FindControl<QPushButton>(*form, u"RefFontBtn"_s)->click();
    // 14 points were asked for but 10 are kept, while the memo font above took 15. The limit
    // applies to the stored font itself, not just to the pages that show it, so 10 is also what
    // the file gets.
    EXPECT_EQ(form->FontSet()[FontIndex::OptionFont].pointSize(), 10);
    EXPECT_EQ(FindControl<PageControl>(*form, u"RzPageControl2"_s)->font().pointSize(), 10);
    EXPECT_EQ(
        FindControl<PageControl>(*form, u"RzPageControl2"_s)->palette().color(QPalette::WindowText),
        ToQColor(kClWindowText));

    // Cancel keeps the font.
    AnswerNextDialog<QFontDialog>([](QFontDialog *dialog) {
        // 8 points is under the limit, so if Cancel were ignored the size would change to 8 and
        // the check for 10 would fail.
        dialog->setCurrentFont(QFont(u"IPAGothic"_s, 8));
        dialog->reject();
    });
    FindControl<QPushButton>(*form, u"RefFontBtn"_s)->click();
    EXPECT_EQ(form->FontSet()[FontIndex::OptionFont].pointSize(), 10);

    ASSERT_TRUE(form->close());
    const UsrIniFile ini(Folder.FilePath(u"Lorvane.INI"_s));
    // The fallbacks 0 and empty differ from the expected values, so an entry that was not written
    // fails the test.
    EXPECT_EQ(ini.ReadInteger(u"OptionFont", u"FontSize", 0), 10);
    EXPECT_EQ(ini.ReadInteger(u"MemoFont", u"FontSize", 0), 15);
    EXPECT_EQ(ini.ReadString(u"MemoFont", u"FontName", {}), u"IPAGothic"_s);
}
