/*
 * Asks for a first and a last year in two spin boxes and lets the user confirm only a range that
 * runs forwards. The boxes themselves hold the state: the accessors read them directly, both for
 * the check on the OK button and for the caller after the dialog closes.
 */
#include "ICalExportDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

QSpinBox *YearSpin(const QString &name, int year, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The range must be set before the value: a new spin box stops at 99, so 2024 set first would
    // be cut down to 99.
    spin->setRange(1, 9999);
    spin->setValue(year);
    return spin;
}

} // namespace

ICalExportDialog::ICalExportDialog(int fromYear, int toYear, QWidget *parent)
    : QDialog(parent)
    , m_fromYear(YearSpin(u"ICalFromYearSpin"_s, fromYear, this))
    , m_toYear(YearSpin(u"ICalToYearSpin"_s, toYear, this))
{
    setObjectName(u"ICalExportDialog"_s);
    setWindowTitle(u"iCalendarに書き出し"_s);
    auto *years = new QHBoxLayout;
    years->addWidget(m_fromYear);
    years->addWidget(new QLabel(u"年から"_s, this));
    years->addWidget(m_toYear);
    years->addWidget(new QLabel(u"年まで"_s, this));
    years->addStretch(1);
    auto *layout = new QFormLayout(this);
    layout->addRow(u"書き出す年"_s, years);
    layout->addRow(new QLabel(u"記念日は年に関わらず毎年の予定として書き出します"_s, this));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A range that runs backwards cannot be confirmed.
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // Changing 2024-2024 to 2025-2024 disables OK, and raising the last year to 2025 enables it
    // again. Equal years pass, as a single year is a valid range.
    const auto check = [this, ok] { ok->setEnabled(FromYear() <= ToYear()); };
    connect(m_fromYear, &QSpinBox::valueChanged, this, check);
    connect(m_toYear, &QSpinBox::valueChanged, this, check);
}

int ICalExportDialog::FromYear() const
{
    return m_fromYear->value();
}

int ICalExportDialog::ToYear() const
{
    return m_toYear->value();
}
