/*
 * Converts between day-count doubles and Qt dates and times, and writes and reads them as text in
 * fixed Japanese forms. Split and Combine hold the number rule for the two directions: Split turns
 * a moment into a date and the milliseconds since midnight, Combine joins a day number and a
 * fraction of a day. Formatting passes the result of Split to a Formatter, which walks the pattern
 * and calls itself again for letters that stand for a whole form. Parsing moves one Scanner
 * through the text, the date first and then ScanTime, and EncodeDate rejects a date that does not
 * exist before the time is read.
 */
#include "DateTime.h"

#include <QLocale>

#include <cmath>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

constexpr std::int64_t kMsecsPerDay = 86'400'000;
const QDate kEpoch(1899, 12, 30);

// The fixed locale of the program; the machine's own locale never decides a date form.
const QLocale &JapaneseLocale()
{
    // Built on the first call and shared by the later ones.
    static const QLocale locale(QLocale::Japanese, QLocale::Japan);
    return locale;
}

// The locale's forms, written in the old pattern language of FormatDateTime.
const QString kShortDatePattern = u"yyyy/mm/dd"_s;
// "n" is minutes wherever it stands, while "m" is minutes only after an hour. The single "h"
// leaves the hour unpadded, as in 9:05.
const QString kShortTimePattern = u"h:nn"_s;
const QString kLongTimePattern = u"h:nn:ss"_s;
const QString kLongDatePattern = u"yyyy\"年\"m\"月\"d\"日\""_s;
const QString kAmText = u"午前"_s;
const QString kPmText = u"午後"_s;
constexpr QChar kDateSeparator = u'/';
constexpr QChar kTimeSeparator = u':';

// Date and time of day of a moment, rounded to the millisecond first so that a value a
// hair below midnight does not show as 23:59:59.
struct SplitMoment
{
    QDate Date;
    int TimeMsecs;
};

// Date and time come from the same rounded integer, so a value that rounds up to midnight moves to
// the next day as well. For -1.25 the count is -108,000,000 ms: the division truncates to day -1
// and the remainder is -21,600,000, whose absolute value is 06:00. Between -1 and 0 the day is 0,
// so -0.25 reads the same as 0.25.
SplitMoment Split(TDateTime moment)
{
    const auto msecs = static_cast<std::int64_t>(std::llround(moment * kMsecsPerDay));
    const std::int64_t days = msecs / kMsecsPerDay;
    const auto time = static_cast<int>(std::abs(msecs % kMsecsPerDay));
    return { kEpoch.addDays(days), time };
}

// Before the epoch the fraction still counts forward from midnight: -1.25 is
// 1899-12-29 06:00.
TDateTime Combine(double days, double timeFraction)
{
    return days < 0 ? days - timeFraction : days + timeFraction;
}

// Pads with zeros on the left but never cuts: 7 in width 2 is "07", 12 in width 1 stays "12".
QString Padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// Counts exact repeats, so a change of case ends the run: "Mm" is two runs of one. `at` must be
// inside the pattern.
int RunLength(const QString &pattern, qsizetype at)
{
    const QChar c = pattern[at];
    qsizetype end = at + 1;
    while (end < pattern.size() && pattern[end] == c)
        ++end;
    return static_cast<int>(end - at);
}

bool StartsWithNoCase(const QString &text, qsizetype at, QStringView what)
{
    return QStringView(text).mid(at).startsWith(what, Qt::CaseInsensitive);
}

// Whether an hour at `at` is shown on the 12-hour clock: an AM/PM marker follows before the
// next hour (outside quotes).
bool UsesTwelveHourClock(const QString &pattern, qsizetype at)
{
    // Holds the quote character that is open, null outside quotes; only the same character closes
    // it, so a " inside '...' is plain text. The first unquoted "a" or "h" settles the answer:
    // from behind the "h" of "h:nn am/pm" the scan meets "a" and finds the marker.
    QChar quote;
    for (qsizetype i = at; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'h' || c == u'H')
            return false;
        else if (c == u'a' || c == u'A')
            return StartsWithNoCase(pattern, i, u"am/pm") || StartsWithNoCase(pattern, i, u"a/p")
                || StartsWithNoCase(pattern, i, u"ampm");
    }
    return false;
}

// Serves one moment: each Append adds to the same output, which is how a nested form lands in the
// middle of the outer one.
class Formatter
{
public:
    explicit Formatter(const SplitMoment &moment)
        : m_moment(moment)
    { }

    void Append(const QString &pattern, int depth = 0)
    {
        // The last pattern letter handled, as its token. Quoted text and separators do not reset
        // it, so the "mm" in "hh:mm" still follows an hour. A nested Append starts with its own.
        QChar lastLetter;
        qsizetype i = 0;
        while (i < pattern.size()) {
            const QChar c = pattern[i];
            QChar token = c.toUpper();
            // Only ASCII letters can be tokens; 時 or a full-width letter is copied as it stands.
            const bool isLetter = c.unicode() < 128 && c.isLetter();
            if (isLetter) {
                // Storing N instead of M below means that only the first such run after an hour is
                // minutes: in "hh:mm mm" the second "mm" is the month.
                if (token == u'M' && lastLetter == u'H')
                    token = u'N';
                lastLetter = token;
            }
            if (c == u'\'' || c == u'"') {
                const qsizetype close = pattern.indexOf(c, i + 1);
                // A quote that is never closed runs to the end of the pattern. The index then ends
                // one past the size, which the loop condition allows for.
                const qsizetype end = close < 0 ? pattern.size() : close;
                m_out += QStringView(pattern).mid(i + 1, end - i - 1);
                i = end + 1;
                continue;
            }
            if (c == u'/') {
                m_out += kDateSeparator;
                ++i;
                continue;
            }
            if (c == u':') {
                m_out += kTimeSeparator;
                ++i;
                continue;
            }
            if (!isLetter) {
                m_out += c;
                ++i;
                continue;
            }
            const int count = RunLength(pattern, i);
            // The step is what AppendToken used, not the run length: "am/pm" is a run of one but
            // uses five characters, and "c" uses one however often it repeats.
            i += AppendToken(pattern, i, token, count, depth);
        }
    }

    QString Text() const { return m_out; }

private:
    int Hour() const { return m_moment.TimeMsecs / 3'600'000; }
    int Minute() const { return m_moment.TimeMsecs / 60'000 % 60; }
    int Second() const { return m_moment.TimeMsecs / 1000 % 60; }
    int Msec() const { return m_moment.TimeMsecs % 1000; }

    // Appends one token starting at `at`; returns how many pattern characters it used.
    int AppendToken(const QString &pattern, qsizetype at, QChar token, int count, int depth)
    {
        const QDate &date = m_moment.Date;
        switch (token.unicode()) {
        case u'Y':
            // One or two letters give the year within its century, three or more the full year:
            // 2025 is "25" for "yy" and "2025" for "yyy".
            m_out += count <= 2 ? Padded(date.year() % 100, 2) : Padded(date.year(), 4);
            return count;
        case u'M':
            if (count <= 2)
                m_out += Padded(date.month(), count);
            else
                m_out += JapaneseLocale().monthName(
                    date.month(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            return count;
        case u'D':
            // The count picks the form: one or two the day number, three or four the weekday name,
            // five the short date, six or more the long date.
            switch (count) {
            case 1:
            case 2:
                m_out += Padded(date.day(), count);
                break;
            case 3:
            case 4:
                m_out += JapaneseLocale().dayName(
                    date.dayOfWeek(), count == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
                break;
            case 5:
                Nested(kShortDatePattern, depth);
                break;
            default:
                Nested(kLongDatePattern, depth);
                break;
            }
            return count;
        case u'H': {
            int hour = Hour();
            // The search starts behind the hour's own run, since an "h" met first would end it
            // with false.
            if (UsesTwelveHourClock(pattern, at + count)) {
                // Hours 0 and 12 both give remainder 0 and show as 12; 15 shows as 3.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            m_out += Padded(hour, std::min(count, 2));
            return count;
        }
        case u'N':
            m_out += Padded(Minute(), std::min(count, 2));
            return count;
        case u'S':
            m_out += Padded(Second(), std::min(count, 2));
            return count;
        case u'Z':
            // 7 ms is "7" for "z" and "zz" and "007" for "zzz".
            m_out += Padded(Msec(), count >= 3 ? 3 : 1);
            return count;
        case u'T':
            Nested(count == 1 ? kShortTimePattern : kLongTimePattern, depth);
            return count;
        case u'C':
            Nested(kShortDatePattern, depth);
            // At exactly midnight the time is left out, so a plain date shows as a date alone.
            if (m_moment.TimeMsecs != 0) {
                m_out += u' ';
                Nested(kLongTimePattern, depth);
            }
            return 1;
        case u'A':
            return AppendAmPm(pattern, at);
        default:
            m_out += pattern[at];
            return 1;
        }
    }

    // The first two forms copy their letters from the pattern and so keep its case: at 15:00
    // "AM/PM" gives "PM" and "a/p" gives "p". An "a" that starts no marker is copied as text.
    // Returns how many characters the marker took.
    int AppendAmPm(const QString &pattern, qsizetype at)
    {
        const bool pm = Hour() >= 12;
        if (StartsWithNoCase(pattern, at, u"am/pm")) {
            m_out += QStringView(pattern).mid(at + (pm ? 3 : 0), 2);
            return 5;
        }
        if (StartsWithNoCase(pattern, at, u"a/p")) {
            m_out += pattern[at + (pm ? 2 : 0)];
            return 3;
        }
        if (StartsWithNoCase(pattern, at, u"ampm")) {
            m_out += pm ? kPmText : kAmText;
            return 4;
        }
        m_out += pattern[at];
        return 1;
    }

    void Nested(const QString &pattern, int depth)
    {
        // The built-in forms never refer to themselves; the limit only guards the recursion.
        if (depth < 2)
            Append(pattern, depth + 1);
    }

    SplitMoment m_moment;
    QString m_out;
};

// A small scanner over the text of ParseDateTime.
class Scanner
{
public:
    // Keeps a reference to the text, which must outlive the scanner.
    explicit Scanner(const QString &text)
        : m_text(text)
    { }

    void SkipBlanks()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == u' ' || m_text[m_at] == u'\t' || m_text[m_at] == QChar(0x3000)))
            ++m_at;
    }

    bool AtEnd() const { return m_at >= m_text.size(); }

    // A run of one to four ASCII digits; its length goes to *digits.
    std::optional<int> Number(int *digits = nullptr)
    {
        SkipBlanks();
        int value = 0;
        int length = 0;
        while (m_at < m_text.size() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9') {
            // A fifth digit fails the whole number instead of splitting it. The position is not
            // moved back after a failure, so a caller has to give up on nullopt, as the ones here
            // do.
            if (++length > 4)
                return std::nullopt;
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++m_at;
        }
        if (length == 0)
            return std::nullopt;
        if (digits)
            *digits = length;
        return value;
    }

    bool Take(QChar c)
    {
        SkipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // When the word is not there only blanks have been passed, so the caller can try another word
    // at the same place.
    bool TakeWord(QStringView word)
    {
        SkipBlanks();
        if (!QStringView(m_text).mid(m_at).startsWith(word, Qt::CaseInsensitive))
            return false;
        m_at += word.size();
        return true;
    }

private:
    const QString &m_text;
    qsizetype m_at = 0;
};

// Two-digit years fall into the 100 years that start 50 years before the current one.
int ExpandYear(int year, int digits, int currentYear)
{
    // The digits typed decide, not the value: "0025" stays the year 25.
    if (digits > 2)
        return year;
    const int pivot = currentYear - 50;
    // Puts the year in the pivot's century, then one century on if it falls before the pivot. With
    // 2025 the pivot is 1975: 75 becomes 1975, while 25 becomes 1925 and then 2025.
    year += pivot / 100 * 100;
    if (year < pivot)
        year += 100;
    return year;
}

// Hour, minute, optional second and millisecond, with an optional AM/PM marker before or
// after; returns the time of day as a fraction.
std::optional<double> ScanTime(Scanner &scanner)
{
    enum class Half { None, Am, Pm };
    const auto takeHalf = [&scanner]() {
        if (scanner.TakeWord(u"AM") || scanner.TakeWord(kAmText))
            return Half::Am;
        if (scanner.TakeWord(u"PM") || scanner.TakeWord(kPmText))
            return Half::Pm;
        return Half::None;
    };
    Half half = takeHalf();
    const auto hour = scanner.Number();
    if (!hour || !scanner.Take(kTimeSeparator))
        return std::nullopt;
    const auto minute = scanner.Number();
    if (!minute)
        return std::nullopt;
    int second = 0;
    int msec = 0;
    if (scanner.Take(kTimeSeparator)) {
        const auto s = scanner.Number();
        if (!s)
            return std::nullopt;
        second = *s;
        if (scanner.Take(u'.')) {
            const auto ms = scanner.Number();
            if (!ms)
                return std::nullopt;
            msec = *ms;
        }
    }
    // The marker is looked for behind the time only when none stood in front, so a time with both
    // is left with unread text, which ParseDateTime rejects.
    if (half == Half::None)
        half = takeHalf();
    int h = *hour;
    if (half != Half::None) {
        // With a marker the hour must be 1 to 12. The remainder turns 12 AM into 0 and 12 PM into
        // 12.
        if (h < 1 || h > 12)
            return std::nullopt;
        h = h % 12 + (half == Half::Pm ? 12 : 0);
    }
    if (!QTime::isValid(h, *minute, second, msec))
        return std::nullopt;
    return ((h * 60.0 + *minute) * 60.0 + second + msec / 1000.0) / 86400.0;
}

} // namespace

int WholeDays(TDateTime moment)
{
    // -1.25 gives -1, the same day Split finds.
    return static_cast<int>(std::trunc(moment));
}

TDateTime DateToDateTime(QDate date)
{
    return static_cast<double>(kEpoch.daysTo(date));
}

TDateTime ToDateTime(const QDateTime &local)
{
    // A value in another time zone is converted first, so both the date and the time are local
    // ones.
    const QDateTime wall = local.toLocalTime();
    const QTime time = wall.time();
    return Combine(DateToDateTime(wall.date()),
                   static_cast<double>(time.msecsSinceStartOfDay()) / kMsecsPerDay);
}

QDate DateTimeToDate(TDateTime moment)
{
    return Split(moment).Date;
}

QTime DateTimeToTime(TDateTime moment)
{
    return QTime::fromMSecsSinceStartOfDay(Split(moment).TimeMsecs);
}

QDateTime DateTimeToQDateTime(TDateTime moment)
{
    const SplitMoment split = Split(moment);
    return QDateTime(split.Date, QTime::fromMSecsSinceStartOfDay(split.TimeMsecs));
}

std::optional<TDateTime> EncodeDate(int year, int month, int day)
{
    // QDate accepts years outside 1 to 9999, so the range is checked apart from it.
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return DateToDateTime(QDate(year, month, day));
}

std::optional<TDateTime> EncodeDateTime(int year, int month, int day, int hour, int minute,
                                        int second, int msec)
{
    const auto date = EncodeDate(year, month, day);
    // The time is checked before it is joined, so hour 24 gives nullopt instead of running into
    // the next day.
    if (!date || !QTime::isValid(hour, minute, second, msec))
        return std::nullopt;
    const int msecs = QTime(hour, minute, second, msec).msecsSinceStartOfDay();
    return Combine(*date, static_cast<double>(msecs) / kMsecsPerDay);
}

QString FormatShortDate(TDateTime moment)
{
    return FormatDateTime(kShortDatePattern, moment);
}

QString FormatLongTime(TDateTime moment)
{
    return FormatDateTime(kLongTimePattern, moment);
}

QString FormatDateTime(const QString &pattern, TDateTime moment)
{
    Formatter formatter(Split(moment));
    formatter.Append(pattern);
    return formatter.Text();
}

std::optional<TDateTime> ParseDateTime(const QString &text, int currentYear)
{
    Scanner scanner(text);
    int firstDigits = 0;
    const auto first = scanner.Number(&firstDigits);
    if (!first || !scanner.Take(kDateSeparator))
        return std::nullopt;
    const auto second = scanner.Number();
    if (!second)
        return std::nullopt;
    // Read as month and day of the current year until a second separator shows that the first
    // number was the year. "25/2/6" then shifts all three values.
    int year = currentYear;
    int month = *first;
    int day = *second;
    // Year, month and day in the locale's order; two numbers are month and day.
    if (scanner.Take(kDateSeparator)) {
        const auto third = scanner.Number();
        if (!third)
            return std::nullopt;
        year = ExpandYear(*first, firstDigits, currentYear);
        month = *second;
        day = *third;
    }
    const auto date = EncodeDate(year, month, day);
    if (!date)
        return std::nullopt;
    scanner.SkipBlanks();
    if (scanner.AtEnd())
        return date;
    const auto time = ScanTime(scanner);
    scanner.SkipBlanks();
    // Text left over after the time fails the parse, so "2025/2/6 9:05 x" gives nullopt.
    if (!time || !scanner.AtEnd())
        return std::nullopt;
    return Combine(*date, *time);
}
