// A black, semi-transparent cover laid over a window's client area as a child widget.
// Top-level window opacity needs a compositor, which many desktops (and test displays)
// lack; a child that paints black with alpha blends everywhere.
#pragma once

#include <QWidget>

class CoverOverlay : public QWidget
{
    Q_OBJECT

public:
    // Covers window's whole client area and follows its size; hidden until ShowCover.
    explicit CoverOverlay(QWidget *window);

    int Alpha() const { return Opacity; }
    // 0 transparent to 255 opaque; only the low 8 bits are used.
    void SetAlpha(int alpha);

    void ShowCover();
    void HideCover();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int Opacity = 0;
};
