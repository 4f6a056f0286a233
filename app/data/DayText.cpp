#include "DayText.h"

using namespace Qt::StringLiterals;

namespace {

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
        return list.ValueOf(EntryKey(kind, year, month, day));
    case 3:
        return CalendarText(true, year, month, day, calendar);
    case 4:
        return CalendarText(false, year, month, day, calendar);
    default:
        return {};
    }
}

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
            const int year = category == kAnniversaryCategory ? 0 : cell.Year;
            SetDayText(list, category, year, cell.Month, cell.Day, cell.Text);
        }
        cell.Dirty = false;
    }
}

MonthEntries CollectMonthEntries(const EntryList &list, int year, int month)
{
    const QString prefixes[3] = {
        QString::asprintf("%02u%04u%02u", 0u, unsigned(year), unsigned(month)),
        QString::asprintf("%02u%04u%02u", 1u, unsigned(year), unsigned(month)),
        QString::asprintf("%02u0000%02u", 2u, unsigned(month)),
    };
    MonthEntries result;
    // The three prefixes differ only in their second character, so that picks the one
    // to compare: a single pass of one short comparison per line.
    for (const QString &line : list.Lines()) {
        if (line.size() < 8 || line.at(0) != u'0')
            continue;
        const int c = line.at(1).unicode() - u'0';
        if (c < 0 || c > 2)
            continue;
        if (QStringView(line).left(8) == prefixes[c])
            result.Lists[c].append(line);
    }
    return result;
}

QStringList DayTextsOfMonth(const QStringList &monthList, int monthDays)
{
    QStringList texts(monthDays);
    for (const QString &line : monthList) {
        const int day = NumberInLine(line, 8, 2, 0);
        if (day >= 1 && day <= monthDays)
            texts[day - 1] = KeyedLines::ValueOfLine(line);
    }
    return texts;
}
