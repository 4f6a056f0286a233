/*
 * Decides from plain values whether a notice opens and how its cover looks. The functions share no
 * state and do not call each other, so the caller combines their answers.
 */
#include "NoticeRules.h"

bool NoticeConditionsMet(const std::array<bool, 4> &checks, bool unconditional,
                         const std::array<QString, 4> &texts)
{
    if (unconditional)
        return true;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (checks[i] && !texts[i].isEmpty())
            return true;
    }
    return false;
}

bool NoticeShownOn(const QString &lastMsgAction, TDateTime now)
{
    if (lastMsgAction.isEmpty())
        return false;
    const std::optional<TDateTime> last = ParseDateTime(lastMsgAction, DateTimeToDate(now).year());
    // Compares days only, so a notice at 23:59 does not count at 00:01.
    return last && WholeDays(*last) == WholeDays(now);
}

int CoverAlpha(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // The mask wraps instead of clamping: "300" gives 44 and "-1" gives 255.
    return (ok ? value : 128) & 0xFF;
}

QRect CoverBounds(const QRect &monitor, const QRect &window)
{
    // Exclusive right and bottom edges, as the window bounds are compared.
    const QRect inner = monitor.adjusted(1, 1, -1, -1);
    const auto inside = [&window](int x, int y) {
        return window.left() <= x && x < window.left() + window.width() && window.top() <= y
            && y < window.top() + window.height();
    };
    // One past the last pixel, so the far corner passes only if the window reaches beyond inner.
    const int right = inner.left() + inner.width();
    const int bottom = inner.top() + inner.height();
    if (inside(inner.left(), inner.top()) && inside(right, bottom))
        return inner;
    return window;
}
