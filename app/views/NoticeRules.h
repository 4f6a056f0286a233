// The decisions behind today's notice that need no window: whether the start-up notice
// opens, whether it already opened today, the cover's opacity and bounds.
#pragma once

#include "DateTime.h"

#include <QRect>
#include <QString>

#include <array>

// The start-up notice opens when unconditional, or when a checked category has text
// today (schedule 1, schedule 2, anniversary, calendar information).
bool NoticeConditionsMet(const std::array<bool, 4> &checks, bool unconditional,
                         const std::array<QString, 4> &texts);

// Whether the recorded moment (short date and long time) falls on the day of now. An
// empty or unreadable record counts as none.
bool NoticeShownOn(const QString &lastMsgAction, TDateTime now);

// The cover's opacity from the option text: 128 when it is no integer, else its low 8 bits.
int CoverAlpha(const QString &text);

// A maximised window (both corners of the monitor shrunk by a pixel lie inside it) gets
// the monitor less one pixel on each side; any other window exactly its own bounds.
QRect CoverBounds(const QRect &monitor, const QRect &window);
