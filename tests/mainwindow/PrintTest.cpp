// Printing from the window: the command, its place among the shortcuts, the print window's
// choices kept in the settings, and a PDF saved through the save dialog.
#include "FileDialogAnswer.h"
#include "FindControl.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Checks printing from the outside: the tests drive the window's actions, menus and buttons, then
// read the saved PDF back with the pdftotext and pdfinfo programs and the settings from the INI
// file after the window has closed. Triggering an action that opens a modal dialog returns only
// once that dialog is closed, so whatever has to happen inside it is set up beforehand, with a
// zero timer or AnswerNextFileDialog. A tool that cannot start gives an empty string, which fails
// the checks for expected text.
QString PdfText(const QString &path)
{
    QProcess process;
    // The "-" makes pdftotext write to standard output instead of a file beside the PDF.
    process.start(u"pdftotext"_s, { path, u"-"_s });
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns pdfinfo's report as printed, with its labels padded into columns; callers that search
// for a label and its value must match the blanks too.
QString PdfInfo(const QString &path)
{
    QProcess process;
    process.start(u"pdfinfo"_s, { path });
    process.waitForFinished(60'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST_F(WindowTest, PrintCommandIsAnActionThatTakesAShortcut)
{
    // The shortcut comes from the settings file, so it has to be there before Start.
    WriteSettings(u"[ShortCut]\r\nPrintAction=Ctrl+P\r\n"_s);
    auto form = Start();
    BuildPage(*form, u"Opt6TabSheet"_s);
    auto *action = FindControl<QAction>(*form, u"PrintAction"_s);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->property("Category").toString(), u"その他"_s);
    EXPECT_EQ(action->shortcut(), QKeySequence(u"Ctrl+P"_s));
    // Listed with the other commands, before the internal ones.
    QListWidget *list = FindControl<QListWidget>(*form, u"ShortCutList"_s);
    // Rows count from 0, so this is the 27th. A command added ahead of it shifts the number.
    // Caption and shortcut are joined by a tab.
    EXPECT_EQ(list->item(26)->text(), u"カレンダーを印刷\tCtrl+P"_s);
    // Both calendar menus reach it, and "PDFに保存".
    for (const QString &menu : { u"CalPopupMenu"_s, u"JumpPopupMenu"_s }) {
        // The part before "Popup" begins the item names: CalPopupMenu gives "Cal", so CalPrintItem
        // and CalSavePdfItem are looked up.
        const QString prefix = menu.left(menu.indexOf(u"Popup"_s));
        auto *popup = FindControl<QMenu>(*form, menu);
        EXPECT_NE(popup->findChild<QAction *>(prefix + u"PrintItem"_s), nullptr)
            << menu.toStdString();
        EXPECT_NE(popup->findChild<QAction *>(prefix + u"SavePdfItem"_s), nullptr)
            << menu.toStdString();
    }
    ASSERT_TRUE(form->close());
    // The line was in the file from the start; finding it after the close shows that it survived
    // the window's own writing of the settings.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("PrintAction=Ctrl+P"));
}

TEST_F(WindowTest, SavePdfFromTheMenuWritesTheSelectedMonthWithItsNotes)
{
    // A fixed clock makes February 2025 the month in view, whatever day the test runs.
    WriteSettings(u"[Test]\r\nDebugTime=2025/02/10 10:00:00\r\n"_s);
    Folder.Write(u"LV_DATA.TXT"_s, "0020250211=dentist\r\n");
    auto form = Start();
    // Nothing here saves the note before the export, so the PDF has to pick up text that was only
    // typed.
    Type(DayMemo(*form, 3), u"typed note"_s); // Wednesday the 12th, the week from Sunday
    FileDialogSeen seen;
    const QString path = Folder.FilePath(u"feb.pdf"_s);
    // Must come before the trigger, which does not return until the save dialog has been answered.
    AnswerNextFileDialog(seen, path);
    FindControl<QMenu>(*form, u"CalPopupMenu"_s)
        ->findChild<QAction *>(u"CalSavePdfItem"_s)
        ->trigger();
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Title, u"PDFに保存"_s);
    EXPECT_TRUE(Messages.Messages.isEmpty());
    // The blanks are pdfinfo's column padding and part of the match.
    EXPECT_TRUE(PdfInfo(path).contains(u"Pages:           1"_s));
    EXPECT_TRUE(PdfInfo(path).contains(u"(A4)"_s));
    const QString text = PdfText(path);
    // The holiday of 11 February is not in the data file, so the program adds it; "dentist" comes
    // from the file and "typed note" from the memo.
    EXPECT_TRUE(text.contains(u"建国記念の日"_s));
    EXPECT_TRUE(text.contains(u"dentist"_s));
    EXPECT_TRUE(text.contains(u"typed note"_s));
    ASSERT_TRUE(form->close());
    // The next save dialog starts where this one ended.
    EXPECT_TRUE(Folder.Read(u"Lorvane.INI"_s).contains("[Print]"));
}

TEST_F(WindowTest, PrintWindowKeepsItsChoicesAndSavesTheYearPage)
{
    WriteSettings(u"[Test]\r\nDebugTime=2025/02/10 10:00:00\r\n"_s);
    auto form = Start();
    FileDialogSeen seen;
    const QString path = Folder.FilePath(u"year.pdf"_s);
    // The timer fires in the event loop of the print window, which the trigger below opens.
    // Capturing locals by reference works because the trigger returns only after this has run.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), u"PrintForm"_s);
        FindControl<QRadioButton>(*dialog, u"PrnYearRadio"_s)->setChecked(true);
        FindControl<QRadioButton>(*dialog, u"PrnLandscapeRadio"_s)->setChecked(true);
        FindControl<QCheckBox>(*dialog, u"PrnWarekiCheckBox"_s)->setChecked(false);
        const QString shots = qEnvironmentVariable("LV_SCREENSHOT_DIR");
        // The optional picture is taken once the choices are set and before the save dialog covers
        // the window.
        if (!shots.isEmpty())
            dialog->grab().save(shots + u"/print-window.png"_s);
        // The click on the next line blocks in the save dialog, so its answer is arranged first.
        AnswerNextFileDialog(seen, path);
        FindControl<QPushButton>(*dialog, u"PrnPdfBtn"_s)->click();
        // Closing ends the print window's modal loop, and with it the trigger that opened it.
        FindControl<QPushButton>(*dialog, u"PrnCloseBtn"_s)->click();
    });
    FindControl<QAction>(*form, u"PrintAction"_s)->trigger();
    EXPECT_TRUE(seen.Shown);
    const QString info = PdfInfo(path);
    // A4 on its side in points: 297 mm is about 842 and 210 mm about 595.
    EXPECT_TRUE(info.contains(u"842 x 595"_s)) << info.toStdString();
    const QString text = PdfText(path);
    EXPECT_TRUE(text.contains(u"11日 建国記念の日"_s));
    // The era name must be missing because its check box was cleared. The check above has already
    // shown that text was extracted, so an empty string cannot pass for success.
    EXPECT_FALSE(text.contains(u"令和"_s));
    ASSERT_TRUE(form->close());
    const QByteArray settings = Folder.Read(u"Lorvane.INI"_s);
    // These three values match the year, landscape and era choices made in the dialog.
    EXPECT_TRUE(settings.contains("PageKind=1"));
    EXPECT_TRUE(settings.contains("Landscape=1"));
    EXPECT_TRUE(settings.contains("Wareki=0"));
}

// The printer's dialog and the preview come from the print module, loaded at this first use.
TEST_F(WindowTest, PrintWindowOpensThePrintDialogAndThePreviewOfItsPages)
{
    WriteSettings(u"[Test]\r\nDebugTime=2025/02/10 10:00:00\r\n"_s);
    auto form = Start();
    QStringList seen;
    // Each dialog the print window opens is noted and closed.
    const auto closeNextDialog = [&seen] {
        QTimer::singleShot(0, [&seen] {
            QWidget *dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            const QString className = QString::fromLatin1(dialog->metaObject()->className());
            // An entry is the class name, a blank and the title, such as "QPrintDialog 印刷".
            seen << className + u' ' + dialog->windowTitle();
            if (className == u"QPrintPreviewDialog"_s) {
                bool hasPages = false;
                // Classes are compared by name, so the test needs no header of the print module.
                for (QWidget *child : dialog->findChildren<QWidget *>())
                    hasPages
                        |= qstrcmp(child->metaObject()->className(), "QPrintPreviewWidget") == 0;
                EXPECT_TRUE(hasPages);
                const QString shots = qEnvironmentVariable("LV_SCREENSHOT_DIR");
                if (!shots.isEmpty())
                    dialog->grab().save(shots + u"/print-preview.png"_s);
            }
            // Rejecting closes the dialog without printing and lets the blocked click return.
            qobject_cast<QDialog *>(dialog)->reject();
        });
    };
    QTimer::singleShot(0, [&] {
        auto *printForm = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(printForm, nullptr);
        closeNextDialog();
        FindControl<QPushButton>(*printForm, u"PrnPreviewBtn"_s)->click();
        // Armed only after the preview's click has returned. Two timers set together could both
        // fire in the first dialog.
        closeNextDialog();
        FindControl<QPushButton>(*printForm, u"PrnPrintBtn"_s)->click();
        FindControl<QPushButton>(*printForm, u"PrnCloseBtn"_s)->click();
    });
    FindControl<QAction>(*form, u"PrintAction"_s)->trigger();
    // The order counts too: first the preview, then the printer's dialog.
    EXPECT_EQ(seen,
              (QStringList { u"QPrintPreviewDialog 印刷プレビュー"_s, u"QPrintDialog 印刷"_s }));
    EXPECT_TRUE(Messages.Messages.isEmpty());
    ASSERT_TRUE(form->close());
}
