/*
 * Composes the status pane texts and maps a click back to a count-day target. The day counts come
 * from DayDifference, and a count of zero gets wording of its own before a direction is chosen.
 * CountPaneHitTarget finds a target by the date text that CountSegment wrote, so the date patterns
 * of the two must stay alike.
 */
#include "StatusTexts.h"

#include <cmath>

using namespace Qt::StringLiterals;

int DayDifference(TDateTime to, TDateTime from)
{
    // Times of day take part: a difference of 1.9 gives 1 and −0.9 gives 0, so 0 means less than
    // 24 hours apart.
    return static_cast<int>(std::trunc(to - from));
}

QString DaysAfterOrBefore(int k)
{
    return k > 0 ? QString::asprintf("%d日後", k) : QString::asprintf("%d日前", -k);
}

QString ClockPaneText(int hour, int minute, const MoonPhaseInfo &moon)
{
    return QString::asprintf("%02u:%02u  月齢 %.2f (%.2f%%", unsigned(hour), unsigned(minute),
                             moon.Age, moon.Illuminated * 100)
        + (moon.Phase < 0.5 ? u"↑)"_s : u"↓)"_s);
}

QString DayCountPaneText(TDateTime selected, TDateTime today)
{
    const int k = DayDifference(selected, today);
    return k == 0 ? u" 本日"_s : DaysAfterOrBefore(k);
}

QString CountSegment(TDateTime target, TDateTime reference)
{
    const QString segment = FormatDateTime(u"<yy/mm/dd> "_s, target);
    const int k = DayDifference(target, reference);
    if (k == 0)
        return segment + u" 当日!"_s;
    return segment + (k > 0 ? QString::asprintf("まで%d日", k) : QString::asprintf("から%d日", -k));
}

QString CountPaneText(const std::optional<TDateTime> &target1,
                      const std::optional<TDateTime> &target2, TDateTime reference)
{
    QString text;
    for (const std::optional<TDateTime> &target : { target1, target2 }) {
        if (!target)
            continue;
        // Tests the text rather than the position, so a second target standing alone gets no
        // leading gap.
        if (!text.isEmpty())
            text += u"   "_s;
        text += CountSegment(*target, reference);
    }
    return text;
}

std::optional<TDateTime> CountPaneHitTarget(const QString &caption, int x,
                                            const std::optional<TDateTime> &target1,
                                            const std::optional<TDateTime> &target2,
                                            const std::function<int(const QString &)> &textWidth)
{
    if (caption.isEmpty())
        return std::nullopt;
    std::optional<TDateTime> hit;
    const std::optional<TDateTime> targets[] = { target1, target2 };
    for (int i = 0; i < 2; ++i) {
        if (!targets[i])
            continue;
        const QString key = FormatDateTime(u"<yy/mm/dd>"_s, *targets[i]);
        const qsizetype at = caption.indexOf(key);
        if (at < 0)
            continue;
        // With text 100 wide before the key and a key 60 wide, target 2 is hit from x = 106 to
        // 166, both ends included.
        const int w1 = textWidth(caption.left(at)) + 6;
        const int w2 = textWidth(key);
        const int from = i == 0 ? 0 : w1;
        if (x >= from && x <= w1 + w2)
            hit = targets[i];
    }
    return hit;
}
