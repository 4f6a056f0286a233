// What today's notice needs from the window that owns it: settings, colours, fonts, today,
// the placement over the calendar, today's texts and the date caption's painting.
#pragma once

#include "CalendarDate.h"

#include <QSize>
#include <QString>

#include <array>

struct ColorTable;
struct FontTable;
class QPainter;
class UsrIniFile;

class NoticeContext
{
public:
    virtual ~NoticeContext() = default;

    virtual UsrIniFile &Settings() = 0;
    virtual const ColorTable &ColorSet() const = 0;
    virtual const FontTable &FontSet() const = 0;
    virtual CalendarDate TodayDate() const = 0;
    // True when the notice lies over the calendar panel, in its size, instead of its own
    // stored place.
    virtual bool FitToCalendar() const = 0;
    virtual QSize CalendarPanelSize() const = 0;
    // Schedule 1, schedule 2, anniversary and calendar information of today.
    virtual std::array<QString, 4> TodayMsgTexts() const = 0;
    // Year, month, day and weekday centred in a width, the numbers big, in the colours of
    // the calendar.
    virtual void DrawDateCaption(QPainter &painter, int width, int top, int weekday, int day,
                                 int month, int year, int smallHeight, int bigHeight) const = 0;
};
