// Today's notice from the main window's side: the start-up decision with its once-a-day
// record, the user command, the test button, the sound and the cover around the notice.
#include "LorvaneForm.h"

#include "FileDialogs.h"
#include "ModalScrForm.h"
#include "NoticeRules.h"
#include "Panel.h"
#include "SettingsKeys.h"
#include "SoundPlayer.h"
#include "StoredDayTexts.h"
#include "TodayMsgForm.h"
#include "Userfunc.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

void TLorvaneForm::ConnectNotice()
{
    connect(findChild<QPushButton *>(u"TestMsgBtn"_s), &QPushButton::clicked, this,
            &TLorvaneForm::TestMsgBtnClick);
    connect(findChild<QPushButton *>(u"RefSndBtn"_s), &QPushButton::clicked, this,
            &TLorvaneForm::RefSndBtnClick);
    Sound = new SoundPlayer(this);
}

UsrIniFile &TLorvaneForm::Settings()
{
    return *SettingsStore;
}

const ColorTable &TLorvaneForm::ColorSet() const
{
    return Colors;
}

const FontTable &TLorvaneForm::FontSet() const
{
    return Fonts;
}

CalendarDate TLorvaneForm::TodayDate() const
{
    return Today;
}

bool TLorvaneForm::FitToCalendar() const
{
    return FitMsgCheckBox->isChecked();
}

QSize TLorvaneForm::CalendarPanelSize() const
{
    return CalPanel->size();
}

// Today's notes with their stored line breaks as real ones; the calendar information is
// the holiday's name and the information file's line, without the almanac.
std::array<QString, 4> TLorvaneForm::TodayMsgTexts() const
{
    const EntryList &entries = Store.Entries();
    QString information = GetDayText(kCalendarTextWithoutAlmanac, Today.Year, Today.Month,
                                     Today.Day, entries, CalendarInputs());
    const std::array<QString, 3> stored
        = StoredDayTexts(entries, Today.Year, Today.Month, Today.Day);
    return { StoredToMemoText(stored[kSchedule1Category]),
             StoredToMemoText(stored[kSchedule2Category]),
             StoredToMemoText(stored[kAnniversaryCategory]),
             StoredToMemoText(information.replace(u"\r\n"_s, u"\n"_s)) };
}

// Most starts show no notice: its windows are made when it first opens, with the texts of
// the last notice asked for.
bool TLorvaneForm::NoticeWindowsReady()
{
    if (TodayMsgForm == nullptr && NoticeWindowsOnDemand) {
        TodayMsgForm = new TTodayMsgForm(NoticeSource(), this);
        TodayMsgForm->SetTexts(NoticeTexts);
        ModalScrForm = new TModalScrForm(this);
    }
    return TodayMsgForm != nullptr;
}

// A null sender is the start-up notice: conditions, sound and the once-a-day record. The
// user's command shows the notice as it is.
void TLorvaneForm::TodayMsgActionExecute(QAction *sender)
{
    if (TodayMsgForm == nullptr && !NoticeWindowsOnDemand)
        return;
    NoticeTexts = TodayMsgTexts();
    const std::array<QString, 4> &texts = NoticeTexts;
    if (TodayMsgForm != nullptr)
        TodayMsgForm->SetTexts(texts);
    if (sender != nullptr) {
        ShowTodayMsg(false);
        return;
    }
    const std::array<bool, 4> checks { ChkCheckBoxes[0]->isChecked(), ChkCheckBoxes[1]->isChecked(),
                                       ChkCheckBoxes[2]->isChecked(),
                                       ChkCheckBoxes[3]->isChecked() };
    if (!NoticeConditionsMet(checks, NoChkCheckBox->isChecked(), texts))
        return;
    UsrIniFile &ini = *SettingsStore;
    if (OnceCheckBox->isChecked()
        && NoticeShownOn(ReadText(ini, Setting::LastMsgAction), CurrentDateTime()))
        return;
    ShowTodayMsg(true);
    const TDateTime now = CurrentDateTime();
    WriteText(ini, Setting::LastMsgAction, FormatShortDate(now) + u' ' + FormatLongTime(now));
}

// Returns when the notice has closed. The cover needs a painted main window, so a notice
// opened before the first paint goes without it.
void TLorvaneForm::ShowTodayMsg(bool withSound)
{
    if (!NoticeWindowsReady())
        return;
    if (withSound && !MsgSoundEdit->text().isEmpty())
        Sound->Play(MsgSoundEdit->text());
    const bool cover = FirstShown() && ModalScrCheckBox->isChecked() && ModalScrForm != nullptr;
    if (cover) {
        ModalScrForm->SetNotice(TodayMsgForm);
        ModalScrForm->SetCover(Qt::black, CoverAlpha(ModalAlphaEdit->text()));
        ModalScrForm->ShowCover();
    }
    TodayMsgForm->exec();
    if (cover)
        ModalScrForm->HideCover();
}

void TLorvaneForm::TestMsgBtnClick()
{
    ShowTodayMsg(true);
}

void TLorvaneForm::RefSndBtnClick()
{
    const QString fileName
        = ChooseFile(this,
                     { FileDialogKind::OpenExisting, u"お知らせ音の指定"_s, ProgramDir(),
                       u"サウンド (*.wav *.WAV)"_s, u"WAV"_s, u"*.WAV"_s });
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    MsgSoundEdit->setText(QDir::toNativeSeparators(fileName));
    Sound->Play(fileName);
}
