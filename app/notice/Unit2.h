// Today's notice: a small always-on-top window listing today's notes of the four
// categories; closed with OK, Enter or Esc.
#pragma once

#include <QDialog>

#include <array>

class QPlainTextEdit;

class TTodayMsgForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTodayMsgForm(QWidget *parent = nullptr);

    // Inf1Memo .. Inf4Memo: schedule 1, schedule 2, anniversary, calendar information.
    std::array<QPlainTextEdit *, 4> InfMemos {};
};
