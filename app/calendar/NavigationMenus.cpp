/*
 * Builds the captions of the two calendar menus and turns a month caption back into a date.
 * JumpMenuTarget parses the year/month text that JumpMenuCaptions writes, so the two must change
 * together. The count-day captions take their distance and wording from the status pane helpers.
 */
#include "NavigationMenus.h"

#include "StatusTexts.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kSelectedMonthItem = 6;
constexpr int kLastMonthItem = 18;

} // namespace

std::array<QString, kJumpMenuItemCount> JumpMenuCaptions(int year, int month)
{
    std::array<QString, kJumpMenuItemCount> captions;
    for (int i = 0; i <= kLastMonthItem; ++i) {
        if (i == kSelectedMonthItem) {
            captions[i] = u"-"_s;
            continue;
        }
        // For months 1 to 12 this runs from −5 to 24, so moving one year either way is enough:
        // month 3 with i = 0 gives −3, which becomes month 9 of the year before.
        const int a = month + i - kSelectedMonthItem;
        int y = year;
        int m = a;
        if (a >= 13) {
            y = year + 1;
            m = a - 12;
        } else if (a <= 0) {
            y = year - 1;
            m = a + 12;
        }
        captions[i] = QString::asprintf("%4u/%02u", unsigned(y), unsigned(m));
    }
    captions[kLastMonthItem + 1] = u"-"_s;
    captions[kJumpMenuInputItem] = QString::fromUtf16(kInputDateCaption);
    return captions;
}

std::optional<TDateTime> JumpMenuTarget(const QString &caption)
{
    // Completes the caption to a full date: "2025/03" is parsed as "2025/03/01".
    return ParseDateTime(caption + u"/01"_s, 0);
}

QString NextPhaseCaption(double angle, TDateTime moment)
{
    const QString pattern
        = angle == 180 ? u"'次の満月(&F)' yy/mm/dd hh 時"_s : u"'次の新月(&N)' yy/mm/dd hh 時"_s;
    return FormatDateTime(pattern, moment);
}

QString CountDayItemCaption(const std::optional<TDateTime> &target, TDateTime reference)
{
    if (!target)
        return {};
    const int k = DayDifference(*target, reference);
    if (k == 0)
        return {};
    return FormatDateTime(u"yy/mm/dd  "_s, *target) + DaysAfterOrBefore(k);
}

QString TodayItemCaption(TDateTime now)
{
    return FormatDateTime(u"yy/mm/dd "_s, now) + u" 本日"_s;
}
