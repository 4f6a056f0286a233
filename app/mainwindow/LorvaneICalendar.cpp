// The exchange with other calendar programs on the data page of the options: the notes
// written as an iCalendar file, and a calendar file read into notes.
#include "LorvaneForm.h"

#include "FileDialogs.h"
#include "ICalExportDialog.h"
#include "ICalImportDialog.h"
#include "ImportIntoStore.h"
#include "NotesExportFile.h"
#include "Userfunc.h"

#include <QDir>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kCalendarFilter = u"iCalendar (*.ics *.ICS)"_s;

} // namespace

void TLorvaneForm::ICalExportBtnClick()
{
    // libical is loaded now, before the dialogs: without it nothing could be written.
    const CalendarCodec *codec = LoadCalendarCodec();
    if (codec == nullptr)
        return;
    // The dialog starts at the years the dated notes span.
    int fromYear = Today.Year;
    int toYear = Today.Year;
    for (const QString &line : Store.Entries().Lines()) {
        if (EntryCategoryOf(line) > kSchedule2Category)
            continue;
        const int year = EntryYearOf(line);
        fromYear = std::min(fromYear, year);
        toYear = std::max(toYear, year);
    }
    ICalExportDialog range(fromYear, toYear, this);
    if (range.exec() != QDialog::Accepted)
        return;
    const QString path
        = ChooseFile(this,
                     { FileDialogKind::Save, u"iCalendarに書き出し"_s, DataDir, kCalendarFilter,
                       u"ics"_s, QDir(DataDir).filePath(u"Lorvane.ics"_s) });
    if (path.isEmpty())
        return;
    NotesExportOptions options;
    options.FromYear = range.FromYear();
    options.ToYear = range.ToYear();
    options.Captions = { TabStr[0], TabStr[1], TabStr[2] };
    const int events = ExportNotesToFile(Store.Entries().Lines(), options, path, *codec);
    if (events >= 0)
        ShowInfoMessage(u"%1件の予定を書き出しました"_s.arg(events));
}

// The lines read join the store like a merge; nothing is written until the normal save.
void TLorvaneForm::ICalImportBtnClick()
{
    const CalendarCodec *codec = LoadCalendarCodec();
    if (codec == nullptr)
        return;
    const QString path = ChooseFile(this,
                                    { FileDialogKind::OpenExisting,
                                      u"iCalendarから読み込み"_s,
                                      DataDir,
                                      kCalendarFilter,
                                      u"ics"_s,
                                      {} });
    if (path.isEmpty())
        return;
    ICalImportDialog choice(QDate(Today.Year, 1, 1), QDate(Today.Year + 1, 12, 31), TabStr[0],
                            TabStr[1], this);
    if (choice.exec() != QDialog::Accepted)
        return;
    const std::optional<ImportResult> result
        = ImportCalendarFile(path, choice.Options(), Store.Entries(), *codec);
    if (!result)
        return;
    if (result->Counts.Added > 0) {
        Store.SetEntriesModified();
        FillArchiveYears();
        OptionChanged(findChild<QPushButton *>(u"ICalImportBtn"_s));
    }
    ShowInfoMessage(ImportReportText(result->Counts, result->Unreadable));
}
