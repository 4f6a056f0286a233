// A widget that the form draws on: paint, mouse and resize events go to the form's named
// handlers, so drawing stays next to the state it reads.
#pragma once

#include <QWidget>

#include <functional>

class QPainter;

class PaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit PaintBox(const QString &name, QWidget *parent = nullptr);

    std::function<void(QPainter &)> OnPaint;
    std::function<void(QMouseEvent *)> OnMouseDown;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
