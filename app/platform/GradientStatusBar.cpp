/*
 * Paints a gradient bar and lays its panes out in a row. The layout always ends with one spacer,
 * which adding, counting and finding panes all allow for. Colour changes only store values or
 * alter the palette; the drawing happens in paintEvent.
 */
#include "GradientStatusBar.h"

#include "StatusPane.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

GradientStatusBar::GradientStatusBar(QWidget *parent)
    : QWidget(parent)
    , Layout(new QHBoxLayout(this))
    , Start(palette().color(QPalette::Window))
    , Stop(palette().color(QPalette::Window))
{
    // The one pixel at the top keeps the panes off the line that paintEvent draws there.
    Layout->setContentsMargins(0, 1, 0, 0);
    Layout->setSpacing(0);
    // Room that no filling pane takes goes to this spacer: an expanding pane outbids it.
    Layout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

StatusPane *GradientStatusBar::AddPane(const QString &objectName)
{
    auto *pane = new StatusPane(this);
    pane->setObjectName(objectName);
    // Inserting before the spacer keeps it last: the first pane goes to index 0, the second to 1.
    Layout->insertWidget(Layout->count() - 1, pane);
    return pane;
}

int GradientStatusBar::PaneCount() const
{
    return Layout->count() - 1;
}

StatusPane *GradientStatusBar::Pane(int index) const
{
    // This also keeps the spacer out of reach, as its item has no widget.
    if (index < 0 || index >= PaneCount())
        return nullptr;
    // The cast holds because AddPane is what puts widgets into this layout.
    return static_cast<StatusPane *>(Layout->itemAt(index)->widget());
}

void GradientStatusBar::SetGradientColors(const QColor &start, const QColor &stop)
{
    Start = start;
    Stop = stop;
    update();
}

QColor GradientStatusBar::FontColor() const
{
    return palette().color(QPalette::WindowText);
}

// The panes inherit the palette, so one colour reaches all captions.
void GradientStatusBar::SetFontColor(const QColor &color)
{
    // Works on a copy, so the other palette colours stay as they are.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void GradientStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, Start);
    gradient.setColorAt(1, Stop);
    painter.fillRect(rect(), gradient);
    // Drawn after the gradient, which would otherwise cover the line.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width(), 0);
}
