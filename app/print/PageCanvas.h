// A painter on a page with its resolution: lengths in millimetres and font sizes in pixels
// of the device, so the same layout serves the PDF writer, a printer and a preview.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

class PageCanvas
{
public:
    PageCanvas(QPainter &painter, const QRectF &area, double dpi)
        : Painter(painter)
        , Area(area)
        , Dpi(dpi)
    { }

    QPainter &Painter;
    const QRectF Area; // the printable area, in device pixels
    const double Dpi;

    double Mm(double millimetres) const { return millimetres * Dpi / 25.4; }
    // The family, weight and style of base at a height of pixels (the em, as point sizes
    // measure it).
    QFont Sized(const QFont &base, double pixels, bool bold = false) const;
    // Text within the rectangle in one line: the font shrinks (to no less than a third)
    // until the text fits, and only then is the text elided.
    void FitText(const QRectF &box, const QString &text, const QFont &font, const QColor &color,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    double TextWidth(const QString &text, const QFont &font) const;
    double LineHeight(const QFont &font) const;
};

// One paragraph group of a day's notes: a mark in its colour, then the text.
struct NoteRun
{
    QString Mark;
    QColor MarkColor;
    QString Text; // line breaks start new paragraphs
    QColor TextColor;
};

// Height that the runs need wrapped to a width.
double NoteRunsHeight(const PageCanvas &canvas, const QList<NoteRun> &runs, const QFont &font,
                      double width);
// Draws the runs from the top of the box; what does not fit is left out and "…" marks the
// box's bottom right corner. False when something was left out.
bool DrawNoteRuns(PageCanvas &canvas, const QRectF &box, const QList<NoteRun> &runs,
                  const QFont &font, const QColor &clipMarkColor);
