// The years whose notes "iCalendarに書き出し..." writes.
#pragma once

#include <QDialog>

class QSpinBox;

class ICalExportDialog : public QDialog
{
    Q_OBJECT

public:
    // Starts at the years given (those of the store's dated notes).
    ICalExportDialog(int fromYear, int toYear, QWidget *parent);

    int FromYear() const;
    int ToYear() const;

private:
    QSpinBox *m_fromYear;
    QSpinBox *m_toYear;
};
