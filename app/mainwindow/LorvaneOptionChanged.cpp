// The option widgets that steer the views: a change on the options page updates the
// window's state (moon hour, count-day targets) and redraws the calendar, the week and
// the status bar.
#include "LorvaneForm.h"

#include "ActionTable.h"
#include "DateInput.h"
#include "DateSteps.h"
#include "PageControl.h"
#include "PaintBox.h"
#include "SettingsKeys.h"
#include "Userfunc.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

void TLorvaneForm::ConnectOptionWidgets()
{
    std::vector<QCheckBox *> checkBoxes { SaveUtf8CheckBox, MsgShowCheckBox, OnceCheckBox,
                                          NoChkCheckBox,    KoyomiCheckBox,  CntCurPosCheckBox };
    checkBoxes.insert(checkBoxes.end(), ChkCheckBoxes.begin(), ChkCheckBoxes.end());
    for (QCheckBox *box : checkBoxes)
        connect(box, &QCheckBox::toggled, this, [this, box] { OptionChanged(box); });

    std::vector<QLineEdit *> edits(MarkEdits.begin(), MarkEdits.end());
    for (int target = 0; target < 2; ++target) {
        edits.push_back(CntYearEdits[target]);
        edits.push_back(CntMonEdits[target]);
        edits.push_back(CntDayEdits[target]);
    }
    for (QLineEdit *edit : edits)
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { OptionChanged(edit); });

    for (QComboBox *box : { StrWkComboBox, MonTimComboBox })
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] { OptionChanged(box); });
}

void TLorvaneForm::OptionChanged(QObject *)
{
    // Only the user's changes on the options page: filling the widgets at start is none.
    if (!isVisible() || RzPageControl1->ActivePage() != OptSheet)
        return;
    if (MonTimComboBox->currentIndex() >= 0)
        CalMoonTime = MonTimComboBox->currentIndex();
    for (int target = 0; target < 2; ++target) {
        if (!ReadCountTargetEdits(target))
            return;
    }

    View.Invalidate(StartWeekIndex());
    DayChanged(DayRefresh::CellsOnly);
    MemRzTabControlChange();
    HeaderPaintBox->update();
    CalPaintBox->update();
    WekBtnPaintBox->update();
}

// A count date from its three edits: text that is no number keeps the previous part, a
// two-digit year is completed (below 50 in the 2000s, else the 1900s), any empty edit
// unsets the target. False after an impossible date, which is reported and leaves the
// target as it was, so that the status bar and the settings keep a real date.
bool TLorvaneForm::ReadCountTargetEdits(int target)
{
    CountTarget &count = CountTargets[target];
    const QString yearText = CntYearEdits[target]->text();
    const QString monthText = CntMonEdits[target]->text();
    const QString dayText = CntDayEdits[target]->text();
    if (yearText.isEmpty() || monthText.isEmpty() || dayText.isEmpty()) {
        count.Year = 0;
        count.Month = 0;
        count.Day = 0;
        return true;
    }

    const int year = CompleteCountYear(IntOrDefault(yearText, count.Year));
    const int month = IntOrDefault(monthText, count.Month);
    const int day = IntOrDefault(dayText, count.Day);
    const std::optional<TDateTime> value = EncodeDate(year, month, day);
    if (!value) {
        ShowErrorMessage(QString::fromUtf16(kDateConversionMessage));
        return false;
    }
    count = CountTarget { *value, year, month, day };
    (target == 0 ? MovCntDay1Item : MovCntDay2Item)->setText(FormatDateTime(u"yy/mm/dd"_s, *value));
    Action(target == 0 ? ActionId::CntDay1Action : ActionId::CntDay2Action)
        ->setProperty("Tag", WholeDays(*value));
    return true;
}
