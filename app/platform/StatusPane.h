// One pane of the gradient status bar: a caption at a fixed width or filling the rest.
#pragma once

#include <QWidget>

class StatusPane : public QWidget
{
    Q_OBJECT

public:
    explicit StatusPane(QWidget *parent = nullptr);

    QString Caption() const { return Text; }
    void SetCaption(const QString &caption);

    // Fixed width in pixels; FillRest makes the pane take the room the others leave.
    void SetPaneWidth(int width);
    bool FillsRest() const { return Fill; }
    void SetFillRest(bool fill);

    Qt::Alignment TextAlignment() const { return Alignment; }
    void SetTextAlignment(Qt::Alignment alignment);

    // Left edge of the caption inside the pane, for hit tests on parts of the text.
    static constexpr int kTextMargin = 2;

signals:
    // Position in pane coordinates.
    void DoubleClicked(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString Text;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool Fill = false;
};
