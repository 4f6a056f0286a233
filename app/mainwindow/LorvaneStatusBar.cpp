// The status bar: the clock with the moon, the days from today, the count-day targets;
// and the one-second timer that keeps them current and notices the change of day.
#include "LorvaneForm.h"

#include "GradientStatusBar.h"
#include "PaintBox.h"
#include "StatusPane.h"
#include "StatusTexts.h"
#include "Userfunc.h"

#include <QTimer>

using namespace Qt::StringLiterals;

void TLorvaneForm::ConnectStatusBar()
{
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(RzStatusPane3, &StatusPane::DoubleClicked, this, &TLorvaneForm::RzStatusPane3DblClick);
}

void TLorvaneForm::Timer1Timer(QObject *sender)
{
    const TDateTime now = CurrentDateTime();
    const QDate date = DateTimeToDate(now);
    TimeOfDay = DateTimeToTime(now);

    // The moon moves slowly: once a minute is enough, unless the selected date changed.
    if (!sender || TimeOfDay.minute() != LastMinute) {
        LastMinute = TimeOfDay.minute();
        CurrentMoon.Moment = now;
        ComputeMoonPhase(CurrentMoon);
    }

    // The whole date is compared, so a machine that slept a month to the same day of the
    // month still sees a new day.
    if (!sender || date != QDate(Today.Year, Today.Month, Today.Day)) {
        const bool moved = date != QDate(Today.Year, Today.Month, Today.Day);
        Today = { date.year(), date.month(), date.day(),
                  WeekdayOfDate(date.year(), date.month(), date.day()) };
        if (moved && sender) {
            // The views mark today; let them show the new one.
            HeaderPaintBox->update();
            CalPaintBox->update();
            WekBtnPaintBox->update();
        }
    }

    RzStatusPane1->SetCaption(ClockPaneText(TimeOfDay.hour(), TimeOfDay.minute(), CurrentMoon));
    RzStatusPane2->SetCaption(DayCountPaneText(SelectedValue(), TodayValue()));
    RzStatusPane3->SetCaption(
        CountPaneText(CountTargetValue(0), CountTargetValue(1), CountReference()));
}

void TLorvaneForm::SizeStatusPanes()
{
    const QFont &font = Fonts[FontIndex::SttBarFont];
    RzStatusBar1->setFont(font);
    RzStatusBar1->SetFontColor(Color(ColorIndex::ForeGr));
    const QColor back = Color(ColorIndex::BackGr);
    RzStatusBar1->SetGradientColors(back, back);

    const QFontMetrics metrics(font);
    RzStatusBar1->setFixedHeight(metrics.height() + 4);
    RzStatusPane1->SetPaneWidth(metrics.horizontalAdvance(QString::fromUtf16(kClockPaneSample)));
    RzStatusPane2->SetPaneWidth(metrics.horizontalAdvance(QString::fromUtf16(kDayCountPaneSample)));
}
