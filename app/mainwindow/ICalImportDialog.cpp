/*
 * Collects the settings of a calendar import: two dates, a target category and a check box for
 * yearly events. A change to either date runs the check that enables or disables OK. Nothing is
 * stored besides the widgets, so the options are put together from their current state whenever
 * they are asked for.
 */
#include "ICalImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

QDateEdit *DateEdit(const QString &name, QDate date, QWidget *parent)
{
    auto *edit = new QDateEdit(date, parent);
    edit->setObjectName(name);
    edit->setDisplayFormat(u"yyyy/MM/dd"_s);
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

ICalImportDialog::ICalImportDialog(QDate from, QDate to, const QString &caption1,
                                   const QString &caption2, QWidget *parent)
    : QDialog(parent)
    , m_from(DateEdit(u"ICalFromDateEdit"_s, from, this))
    , m_to(DateEdit(u"ICalToDateEdit"_s, to, this))
    , m_category(new QComboBox(this))
    , m_yearly(new QCheckBox(u"毎年繰り返す終日の予定は記念日に入れる"_s, this))
{
    setObjectName(u"ICalImportDialog"_s);
    setWindowTitle(u"iCalendarから読み込み"_s);
    m_category->setObjectName(u"ICalCategoryComboBox"_s);
    // The position in this box is what Options returns as the category, so the captions must stay
    // in this order. Two tabs with the same caption still give different results, 0 and 1.
    m_category->addItems({ caption1, caption2 });
    m_yearly->setObjectName(u"ICalYearlyCheckBox"_s);

    auto *range = new QHBoxLayout;
    range->addWidget(m_from);
    range->addWidget(new QLabel(u"～"_s, this));
    range->addWidget(m_to);
    range->addStretch(1);
    auto *layout = new QFormLayout(this);
    layout->addRow(u"読み込む期間"_s, range);
    layout->addRow(u"追加先"_s, m_category);
    layout->addRow(m_yearly);
    layout->addRow(
        new QLabel(u"予定は日本時間の日付に、時刻のある予定は「時:分 件名」で追加します"_s, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // The same day at both ends is allowed and means a range of one day.
    const auto check = [this, ok] { ok->setEnabled(m_from->date() <= m_to->date()); };
    connect(m_from, &QDateEdit::dateChanged, this, check);
    connect(m_to, &QDateEdit::dateChanged, this, check);
}

CalendarImportOptions ICalImportDialog::Options() const
{
    // The values are matched to the fields of CalendarImportOptions by position, so a change to
    // that struct's field order must be followed here.
    return { m_from->date(), m_to->date(), m_category->currentIndex(), m_yearly->isChecked() };
}
