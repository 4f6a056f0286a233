/*
 * Measures and draws text on a page, from single lines fitted to a width to wrapped notes cut at
 * the bottom of a box. Measurements are made against the painter's device, so that they agree with
 * what is drawn there. Notes pass through LayOutRun both when NoteRunsHeight measures them and
 * when DrawNoteRuns paints them, so a height found first holds for the drawing as long as runs,
 * font and width stay the same. Positions count from the top left of the box, and y carries over
 * from one run to the next.
 */
#include "PageCanvas.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kClipMark = u"…"_s;

// Lays out one run's paragraphs at width from y, creating lines only down to bottom; the
// layouts are returned for drawing. Sets clipped when a line did not fit.
double LayOutRun(const PageCanvas &canvas, const NoteRun &run, const QFont &font, double width,
                 double y, double bottom, QList<QTextLayout *> *layouts, bool *clipped)
{
    // An empty text still gives one paragraph, and an empty paragraph one line, so blank lines in
    // a note keep their height.
    const QStringList paragraphs = run.Text.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const bool first = p == 0;
        const QString text
            = first && !run.Mark.isEmpty() ? run.Mark + u' ' + paragraphs[p] : paragraphs[p];
        auto *layout = new QTextLayout(text, font, canvas.Painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        QTextCharFormat textFormat;
        textFormat.setForeground(run.TextColor);
        formats.append({ 0, int(text.size()), textFormat });
        // The mark's range lies over the start of the text's and comes after it, so the mark's
        // colour wins there.
        if (first && !run.Mark.isEmpty()) {
            QTextCharFormat markFormat;
            markFormat.setForeground(run.MarkColor);
            formats.append({ 0, int(run.Mark.size()), markFormat });
        }
        layout->setFormats(formats);
        layout->beginLayout();
        for (;;) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            // The half pixel absorbs rounding, so a box cut to the measured height keeps its last
            // line.
            if (y + line.height() > bottom + 0.5) {
                // Off the page, so the clip hides it: a created line is always drawn.
                line.setPosition(QPointF(0, 1e7));
                *clipped = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        // With a list, the caller takes over the layout and must delete it; without one, only y is
        // wanted.
        if (layouts)
            layouts->append(layout);
        else
            delete layout;
        if (*clipped)
            break;
    }
    return y;
}

} // namespace

QFont PageCanvas::Sized(const QFont &base, double pixels, bool bold) const
{
    QFont font(base);
    // A point is 1/72 inch: 50 pixels at 300 dpi make 12 points. Qt refuses sizes of zero or less,
    // hence the floor of 1.
    font.setPointSizeF(std::max(1.0, pixels * 72.0 / Dpi));
    if (bold)
        font.setBold(true);
    return font;
}

double PageCanvas::TextWidth(const QString &text, const QFont &font) const
{
    return QFontMetricsF(font, Painter.device()).horizontalAdvance(text);
}

double PageCanvas::LineHeight(const QFont &font) const
{
    return QFontMetricsF(font, Painter.device()).height();
}

void PageCanvas::FitText(const QRectF &box, const QString &text, const QFont &font,
                         const QColor &color, Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    // Shrinks in proportion to the width alone: text 300 wide in a box of 200 takes a 12 point
    // font to 8. At 900 wide it stops at 4, and elidedText cuts the rest. The font needs a point
    // size, since pointSizeF is -1 for one set in pixels.
    QFont fitted(font);
    const double width = TextWidth(text, font);
    if (width > box.width())
        fitted.setPointSizeF(
            std::max(font.pointSizeF() / 3, font.pointSizeF() * box.width() / width));
    const QFontMetricsF metrics(fitted, Painter.device());
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    Painter.setFont(fitted);
    Painter.setPen(color);
    Painter.drawText(box, int(alignment) | Qt::TextSingleLine, shown);
}

double NoteRunsHeight(const PageCanvas &canvas, const QList<NoteRun> &runs, const QFont &font,
                      double width)
{
    // The bottom of 1e9 is out of reach, so clipped stays false and every line counts towards the
    // height.
    bool clipped = false;
    double y = 0;
    for (const NoteRun &run : runs)
        y = LayOutRun(canvas, run, font, width, y, 1e9, nullptr, &clipped);
    return y;
}

bool DrawNoteRuns(PageCanvas &canvas, const QRectF &box, const QList<NoteRun> &runs,
                  const QFont &font, const QColor &clipMarkColor)
{
    QList<QTextLayout *> layouts;
    bool clipped = false;
    double y = 0;
    for (const NoteRun &run : runs) {
        y = LayOutRun(canvas, run, font, box.width(), y, box.height(), &layouts, &clipped);
        if (clipped)
            break;
    }
    QPainter &painter = canvas.Painter;
    // setClipRect replaces the painter's clip; restore brings the earlier one back before the mark
    // is drawn.
    painter.save();
    painter.setClipRect(box);
    for (QTextLayout *layout : layouts)
        layout->draw(&painter, box.topLeft());
    painter.restore();
    qDeleteAll(layouts);
    if (clipped) {
        const QFontMetricsF metrics(font, painter.device());
        const QRectF mark(box.right() - metrics.horizontalAdvance(kClipMark) - 2,
                          box.bottom() - metrics.height(), metrics.horizontalAdvance(kClipMark) + 2,
                          metrics.height());
        // Clears the end of the last line, so that the mark does not print over text.
        painter.fillRect(mark, Qt::white);
        painter.setFont(font);
        painter.setPen(clipMarkColor);
        painter.drawText(mark, Qt::AlignRight | Qt::AlignBottom, kClipMark);
    }
    return !clipped;
}
