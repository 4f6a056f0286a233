/*
 * Reads and writes the texts of single days, weeks and months in an EntryList whose lines have the
 * form key=text. The key is ten digits: two for the category, four for the year, two each for
 * month and day. Single-day lookups and edits use the whole key, while the month functions match
 * its first eight digits and then sort the lines found by the last two. Calendar text is not
 * stored but composed on each request.
 */
#include "DayText.h"

using namespace Qt::StringLiterals;

namespace {

// The pieces always come in the order holiday, almanac, information. Empty holiday and information
// texts are left out, so they add no blank line.
QString CalendarText(bool withAlmanac, int year, int month, int day,
                     const CalendarTextInputs &calendar)
{
    QStringList pieces;
    if (calendar.Calendar) {
        const QString holiday = calendar.Calendar->HolidayName(year, month, day);
        if (!holiday.isEmpty())
            pieces.append(holiday);
    }
    // Added whenever the option is on, even with an empty almanac line.
    if (withAlmanac && calendar.ShowKoyomi) {
        const QString almanac
            = calendar.Calendar ? calendar.Calendar->AlmanacText(year, month, day) : QString();
        pieces.append(u"旧"_s + almanac);
    }
    if (calendar.Info) {
        const QString info = InfoText(*calendar.Info, year, month, day);
        if (!info.isEmpty())
            pieces.append(info);
    }
    return pieces.join(u"\r\n"_s);
}

} // namespace

QString GetDayText(int kind, int year, int month, int day, const EntryList &list,
                   const CalendarTextInputs &calendar)
{
    switch (kind) {
    case kSchedule1Category:
    case kSchedule2Category:
    case kAnniversaryCategory:
        // Outside these ranges a field would spill into its neighbour in the numeric key and could
        // match another day's entry, so such dates are looked up by key text.
        if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99)
            return list.ValueOf(EntryKey(kind, year, month, day));
        // "KKYYYYMMDD" as one number: no key text is built for the lookup.
        return list.ValueAt(list.IndexOfDigitsKey(
            quint64(kind) * 100000000 + quint64(year) * 10000 + month * 100 + day, 10));
    // Both kinds share one composer; kind 3 still shows the almanac line only when ShowKoyomi is
    // on.
    case 3:
        return CalendarText(true, year, month, day, calendar);
    case 4:
        return CalendarText(false, year, month, day, calendar);
    default:
        return {};
    }
}

// An entry with empty text is never stored: clearing a day removes its line, and clearing a day
// that has none changes nothing.
void SetDayText(EntryList &list, int category, int year, int month, int day, const QString &text)
{
    if (day == 0 || category == kCalendarCategory)
        return;
    const QString key = EntryKey(category, year, month, day);
    const qsizetype index = list.IndexOfKey(key);
    if (!text.isEmpty()) {
        const QString line = key + u'=' + text;
        if (index < 0)
            list.Append(line);
        else
            list.Replace(index, line);
    } else if (index >= 0) {
        list.RemoveAt(index);
    }
}

void CommitWeek(EntryList &list, int category, std::span<WeekCellText> cells)
{
    for (WeekCellText &cell : cells) {
        if (cell.Dirty) {
            // Anniversaries recur, so they are keyed under year 0 whatever year the week shows.
            const int year = category == kAnniversaryCategory ? 0 : cell.Year;
            SetDayText(list, category, year, cell.Month, cell.Day, cell.Text);
        }
        // Cleared for every cell, even where SetDayText stores nothing, so a second call does not
        // write the same edit again.
        cell.Dirty = false;
    }
}

MonthEntries CollectMonthEntries(const EntryList &list, int year, int month)
{
    MonthEntries result;
    // A year or month too wide for its field gives a longer prefix, which no line's
    // first eight characters can equal.
    if (year < 0 || year > 9999 || month < 0 || month > 99)
        return result;
    // March 2024 gives "00202403", "01202403" and "02000003".
    const QString prefixes[3] = {
        QString::asprintf("%02u%04u%02u", 0u, unsigned(year), unsigned(month)),
        QString::asprintf("%02u%04u%02u", 1u, unsigned(year), unsigned(month)),
        QString::asprintf("%02u0000%02u", 2u, unsigned(month)),
    };
    for (int c = 0; c < 3; ++c)
        result.Lists[c] = list.LinesStartingWith(prefixes[c]);
    return result;
}

QStringList DayTextsOfMonth(const QStringList &monthList, int monthDays)
{
    QStringList texts(monthDays);
    for (const QString &line : monthList) {
        // The day follows the eight prefix digits: "0020240305=..." gives 5 and fills texts[4].
        // The range check drops day 0 and days past the month's end, which would index outside the
        // list.
        const int day = NumberInLine(line, 8, 2, 0);
        if (day >= 1 && day <= monthDays)
            texts[day - 1] = KeyedLines::ValueOfLine(line);
    }
    return texts;
}
