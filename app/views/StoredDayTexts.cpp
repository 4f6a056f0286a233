/*
 * Gathers one day's three stored texts in category order, which matters because the view model
 * copies them by index.
 */
#include "StoredDayTexts.h"

#include "DayText.h"

std::array<QString, 3> StoredDayTexts(const EntryList &entries, int year, int month, int day)
{
    return { GetDayText(kSchedule1Category, year, month, day, entries),
             GetDayText(kSchedule2Category, year, month, day, entries),
             GetDayText(kAnniversaryCategory, 0, month, day, entries) };
}
