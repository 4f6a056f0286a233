// Printing from the main window: the print window (the action "印刷"), and "PDFに保存" in
// the grid's and the header's menus, both from the window's live colours, fonts, options
// and notes.
#include "ActionTable.h"
#include "LorvaneForm.h"
#include "PrintForm.h"

#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kPdfFolderKey = u"PdfFolder";

// Items of the menus that print: no Tag of the date menu's (those run from 0).
void AddPrintItems(QMenu *menu, const QString &prefix, QAction *printAction,
                   const std::function<void()> &savePdf)
{
    QAction *separator = menu->addSeparator();
    separator->setObjectName(prefix + u"PrintSep"_s);
    separator->setProperty("Tag", -1);
    QAction *print = menu->addAction(printAction->text());
    print->setObjectName(prefix + u"PrintItem"_s);
    print->setProperty("Tag", -1);
    QObject::connect(print, &QAction::triggered, printAction, &QAction::trigger);
    QAction *pdf = menu->addAction(u"PDFに保存(&S)..."_s);
    pdf->setObjectName(prefix + u"SavePdfItem"_s);
    pdf->setProperty("Tag", -1);
    QObject::connect(pdf, &QAction::triggered, menu, savePdf);
}

} // namespace

void TLorvaneForm::ConnectPrinting()
{
    QAction *printAction = Action(ActionId::PrintAction);
    AddPrintItems(CalPopupMenu, u"Cal"_s, printAction, [this] { SavePdfItemClick(); });
    AddPrintItems(JumpPopupMenu, u"Jump"_s, printAction, [this] { SavePdfItemClick(); });
}

PrintSource TLorvaneForm::CurrentPrintSource()
{
    // Edits not yet stored are printed too.
    CommitWeek();
    PrintSource source;
    PrintOptions &options = source.Options;
    options.Choices = ReadPrintChoices(*SettingsStore);
    options.StartWeekIndex = StartWeekIndex();
    options.MoonHour = CalMoonTime;
    options.Colors = Colors;
    options.Fonts = Fonts;
    for (size_t i = 0; i < TabStr.size(); ++i)
        options.CategoryNames[i] = TabStr[i];
    for (size_t i = 0; i < MarkEdits.size(); ++i)
        options.Marks[i] = MarkEdits[i]->text();
    source.Koyomi = Koyomi.get();
    source.Entries = &Store.Entries();
    source.Info = &Info;
    source.Date = QDate(View.Selected().Year, View.Selected().Month, View.Selected().Day);
    source.PdfFolder = SettingsStore->ReadString(
        kPrintSection, kPdfFolderKey,
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return source;
}

void TLorvaneForm::PrintActionExecute()
{
    TPrintForm form(CurrentPrintSource(), this);
    form.exec();
    WritePrintChoices(*SettingsStore, form.Choices());
    SettingsStore->WriteString(kPrintSection, kPdfFolderKey, form.PdfFolder());
}

void TLorvaneForm::SavePdfItemClick()
{
    PrintSource source = CurrentPrintSource();
    if (SavePdfWithDialog(this, source))
        SettingsStore->WriteString(kPrintSection, kPdfFolderKey, source.PdfFolder);
}
