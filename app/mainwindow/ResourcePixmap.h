// The program's own pictures: PNG files compiled in.
#pragma once

#include <QPixmap>
#include <QString>

// Read as PNG, which QtGui decodes itself: a reader left to detect the format loads every
// image plug-in and asks each one first.
QPixmap ResourcePixmap(const QString &path);
