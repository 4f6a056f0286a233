// Today's notice: a small always-on-top window with today's notes of the four categories,
// today's date and the moon; closed with OK, Enter or Esc. Its colours, fonts, texts and
// placement come from its context, the window that owns it.
#pragma once

#include "Moonage.h"

#include <QDialog>

#include <array>

class FramePlacement;
class PaintBox;
class QAction;
class QPainter;
class QPlainTextEdit;
class QToolButton;
class NoticeContext;

class TTodayMsgForm : public QDialog
{
    Q_OBJECT

public:
    TTodayMsgForm(NoticeContext &context, QWidget *mainForm);

    // Inf1Memo .. Inf4Memo: schedule 1, schedule 2, anniversary, calendar information.
    void SetTexts(const std::array<QString, 4> &texts);
    const MoonPhaseInfo &MoonInfo() const { return Moon; }

    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void HaderPaintBoxPaint(QPainter &painter);
    void MoonPaintBoxPaint(QPainter &painter);
    void CloseExecute();

    PaintBox *HaderPaintBox = nullptr;
    QWidget *InfoPanel = nullptr;
    std::array<QWidget *, 4> MemPanels {};
    std::array<QPlainTextEdit *, 4> InfMemos {};
    QWidget *MoonPanel = nullptr;
    PaintBox *MoonPaintBox = nullptr;
    QPlainTextEdit *MoonTextMemo = nullptr;
    QWidget *BottomPanel = nullptr;
    QWidget *LeftBevel = nullptr;
    QWidget *OkBtnPanel = nullptr;
    QToolButton *OkSpeedButton = nullptr;
    QAction *CloseAction = nullptr;
    QAction *EscAction = nullptr;

    // Places the window from the settings, or over the calendar, before it shows.
    void setVisible(bool visible) override;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int MemoLineHeight() const;
    void PlaceWindow();
    void FitMoonText();

    NoticeContext &Context;
    FramePlacement *Placement = nullptr;
    MoonPhaseInfo Moon;
};
