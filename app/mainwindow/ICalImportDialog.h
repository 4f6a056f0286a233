// What "iCalendarから読み込み..." takes from the file: the range of days, the category
// the lines go to, and whether yearly all-day events become anniversaries.
#pragma once

#include "CalendarImport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;

class ICalImportDialog : public QDialog
{
    Q_OBJECT

public:
    // captions: the tab captions of 予定1 and 予定2 as the user named them.
    ICalImportDialog(QDate from, QDate to, const QString &caption1, const QString &caption2,
                     QWidget *parent);

    CalendarImportOptions Options() const;

private:
    QDateEdit *m_from;
    QDateEdit *m_to;
    QComboBox *m_category;
    QCheckBox *m_yearly;
};
