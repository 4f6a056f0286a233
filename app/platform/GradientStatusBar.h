// A status bar painted as a vertical gradient in two custom colours, holding panes from
// left to right. The panes take the bar's font and its font colour.
#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class StatusPane;

class GradientStatusBar : public QWidget
{
    Q_OBJECT

public:
    explicit GradientStatusBar(QWidget *parent = nullptr);

    // Appends a pane with the given objectName.
    StatusPane *AddPane(const QString &objectName);
    int PaneCount() const;
    StatusPane *Pane(int index) const;

    QColor GradientStart() const { return Start; }
    QColor GradientStop() const { return Stop; }
    void SetGradientColors(const QColor &start, const QColor &stop);

    QColor FontColor() const;
    void SetFontColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *Layout;
    QColor Start;
    QColor Stop;
};
