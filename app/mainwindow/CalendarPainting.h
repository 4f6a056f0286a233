// Small drawing helpers shared by the month and week views.
#pragma once

#include <QRect>
#include <QString>

class QPainter;

// Draws text with its character cell's top-left corner at (x, y).
void TextOut(QPainter &painter, int x, int y, const QString &text);

// A raised outer edge around the box: light on the top and left, dark on the bottom and
// right.
void DrawRaisedEdge(QPainter &painter, const QRect &box);
