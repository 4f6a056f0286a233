/*
 * Tests the conversions between calendar values, formatted text and TDateTime, a day count from 30
 * December 1899 whose fraction is the time of day. Encoding and parsing return an optional, empty
 * for impossible input, while formatting takes a TDateTime directly. Expected texts follow fixed
 * Japanese forms. The last test ties formatting and parsing together, since text written with the
 * pattern c must be readable again.
 */
#include "DateTime.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The result is dereferenced unchecked, so pass only dates and times that exist.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *EncodeDateTime(year, month, day, hour, minute, second);
}

} // namespace

TEST(DateTime, ValuesCountDaysFromTheEpochWithTheTimeAsFraction)
{
    struct Case
    {
        QDateTime Local;
        TDateTime Value;
    };
    // The fraction is hours over 24: 21:00 gives 21 / 24 = 0.875. For negative values the whole
    // part and the fraction are read separately, so -1.25 is day -1 at 0.25 of a day, 06:00 on 29
    // December, and not a quarter day before it.
    const Case cases[] = {
        { QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0.0 },
        { QDateTime(QDate(1900, 1, 1), QTime(12, 0)), 2.5 },
        { QDateTime(QDate(2025, 2, 6), QTime(21, 0)), 45694.875 },
        // Before the epoch the fraction still counts forward from midnight.
        { QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Local.toString(Qt::ISODate).toStdString());
        EXPECT_DOUBLE_EQ(ToDateTime(c.Local), c.Value);
        EXPECT_EQ(DateTimeToQDateTime(c.Value), c.Local);
        EXPECT_EQ(DateTimeToDate(c.Value), c.Local.date());
        EXPECT_EQ(DateTimeToTime(c.Value), c.Local.time());
    }
    EXPECT_DOUBLE_EQ(DateToDateTime(QDate(2025, 2, 6)), 45694.0);
}

TEST(DateTime, WholeDaysTruncateTowardZero)
{
    EXPECT_EQ(WholeDays(45694.999), 45694);
    EXPECT_EQ(WholeDays(-1.25), -1);
    // Everything between -1 and 1 yields 0, so the result alone does not tell which side of the
    // epoch a value came from.
    EXPECT_EQ(WholeDays(-0.5), 0);
}

TEST(DateTime, AMomentAHairBeforeMidnightIsMidnight)
{
    // Sums of hours and minutes land a rounding error below the next day.
    const TDateTime moment = 45694.0 + 23.0 / 24 + 59.0 / 1440 + 60.0 / 86400 - 1e-11;
    // 23 hours, 59 minutes and 60 seconds make a full day, and 1e-11 of a day is under a
    // microsecond. Date and time must round together: rounding only the time would give 00:00 on
    // the 6th, a whole day too early.
    EXPECT_EQ(DateTimeToDate(moment), QDate(2025, 2, 7));
    EXPECT_EQ(DateTimeToTime(moment), QTime(0, 0));
    EXPECT_EQ(FormatDateTime(u"yy/mm/dd hh:nn:ss"_s, moment), u"25/02/07 00:00:00"_s);
}

TEST(DateTime, EncodingRejectsDatesAndTimesThatDoNotExist)
{
    EXPECT_TRUE(EncodeDate(2024, 2, 29));
    EXPECT_FALSE(EncodeDate(2025, 2, 29));
    EXPECT_FALSE(EncodeDate(2025, 13, 1));
    EXPECT_FALSE(EncodeDate(2025, 1, 0));
    // Years run from 1 to 9999, so both neighbours of that range are refused.
    EXPECT_FALSE(EncodeDate(0, 1, 1));
    EXPECT_FALSE(EncodeDate(10000, 1, 1));
    EXPECT_FALSE(EncodeDateTime(2025, 2, 6, 24, 0));
    EXPECT_FALSE(EncodeDateTime(2025, 2, 6, 23, 60));
    // 18:00 is 0.75 of a day, and before the epoch it is taken away from the whole part: -1 - 0.75
    // = -1.75. Adding it would give -0.25, which is another moment.
    EXPECT_DOUBLE_EQ(*EncodeDateTime(1899, 12, 29, 18, 0), -1.75);
}

TEST(DateTime, FormatsTheCaptionPatterns)
{
    struct Case
    {
        QString Pattern;
        TDateTime Moment;
        QString Expected;
    };
    const TDateTime evening = At(2025, 2, 6, 21, 5, 7);
    const TDateTime morning = At(2025, 2, 6, 9, 5, 7);
    // Quoted text is copied as it stands, so the letters in it are not read as pattern codes. An
    // am/pm marker switches the hour to the twelve-hour clock wherever it stands in the pattern,
    // which turns 00:15 into 12:15 午前. The pattern c leaves out the time at exactly midnight.
    const Case cases[] = {
        { u"yy/mm/dd"_s, evening, u"25/02/06"_s },
        { u"yy/mm/dd hh 時"_s, evening, u"25/02/06 21 時"_s },
        { u"'次の満月(&F)' yy/mm/dd hh 時"_s, evening, u"次の満月(&F) 25/02/06 21 時"_s },
        { u"次の新月 yy/mm/dd hh 時"_s, At(2000, 1, 1, 0, 30), u"次の新月 00/01/01 00 時"_s },
        { u"yy/mm/dd  "_s, evening, u"25/02/06  "_s },
        { u"<yy/mm/dd> "_s, evening, u"<25/02/06> "_s },
        { u"hh:nn "_s, morning, u"09:05 "_s },
        { u"hh:mm"_s, morning, u"09:05"_s }, // mm after an hour is minutes
        { u"h \"mm\" m"_s, morning, u"9 mm 5"_s },
        { u"yyyy/m/d"_s, evening, u"2025/2/6"_s },
        { u"c"_s, morning, u"2025/02/06 9:05:07"_s },
        { u"c"_s, At(2025, 2, 6), u"2025/02/06"_s },
        { u"ddddd tt"_s, evening, u"2025/02/06 21:05:07"_s },
        { u"ddd dddd"_s, evening, u"木 木曜日"_s },
        { u"h:nn am/pm"_s, evening, u"9:05 pm"_s },
        { u"hh:nn AMPM"_s, At(2025, 2, 6, 0, 15), u"12:15 午前"_s },
        { u"x:ss.zzz"_s, evening, u"x:07.000"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Pattern.toStdString());
        EXPECT_EQ(FormatDateTime(c.Pattern, c.Moment), c.Expected);
    }
}

TEST(DateTime, LocaleFormsAreJapanese)
{
    const TDateTime moment = At(2025, 2, 6, 9, 5, 7);
    EXPECT_EQ(FormatShortDate(moment), u"2025/02/06"_s);
    EXPECT_EQ(FormatLongTime(moment), u"9:05:07"_s);
}

TEST(DateTime, ParsesTheLocaleForms)
{
    struct Case
    {
        QString Text;
        std::optional<TDateTime> Expected;
    };
    // The reference year passed below is 2024. It fills in a date without a year, and it places
    // two-digit years in the hundred years from 1974 to 2073, so 73 becomes 2073 and 74 becomes
    // 1974. A full-width space separates date and time like a plain one. Trailing characters, an
    // hour without minutes and 13:00 PM make the whole text fail.
    const Case cases[] = {
        { u"2025/2/6"_s, At(2025, 2, 6) },
        { u"2025/02/06 9:05"_s, At(2025, 2, 6, 9, 5) },
        { u"2025/2/6 21:00:00"_s, At(2025, 2, 6, 21, 0) },
        { u" 2025/2/6　21:00 "_s, At(2025, 2, 6, 21, 0) },
        { u"2/6"_s, At(2024, 2, 6) },
        { u"25/2/6"_s, At(2025, 2, 6) },
        { u"73/12/31"_s, At(2073, 12, 31) }, // two-digit years run from 50 years back
        { u"74/1/1"_s, At(1974, 1, 1) },
        { u"2025/2/6 9:05 PM"_s, At(2025, 2, 6, 21, 5) },
        { u"2025/2/6 午前 12:30"_s, At(2025, 2, 6, 0, 30) },
        { u""_s, std::nullopt },
        { u"あした"_s, std::nullopt },
        { u"2025/2/30"_s, std::nullopt },
        { u"2025/13/1"_s, std::nullopt },
        { u"2025-02-06"_s, std::nullopt },
        { u"2025/2/6 24:00"_s, std::nullopt },
        { u"2025/2/6 9"_s, std::nullopt },
        { u"2025/2/6 13:00 PM"_s, std::nullopt },
        { u"2025/2/6x"_s, std::nullopt },
        { u"12025/1/1"_s, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        const auto parsed = ParseDateTime(c.Text, 2024);
        // Stops the test on a mismatch, so that the dereference of Expected below never meets an
        // empty optional.
        ASSERT_EQ(parsed.has_value(), c.Expected.has_value());
        if (parsed) {
            EXPECT_DOUBLE_EQ(*parsed, *c.Expected);
        }
    }
}

TEST(DateTime, TheGeneralFormReadsBack)
{
    // The notice records its last moment in this form and compares it on the next start.
    for (const TDateTime moment :
         { At(2025, 2, 6, 9, 5, 7), At(2025, 12, 31, 23, 59, 59), At(2026, 1, 1) }) {
        // The 1 January 2026 case is midnight, so its text holds a date only and must still parse
        // to the same moment.
        const QString text = FormatDateTime(u"c"_s, moment);
        SCOPED_TRACE(text.toStdString());
        // The year 2000 has no effect here, as the text carries a four-digit year.
        const auto parsed = ParseDateTime(text, 2000);
        ASSERT_TRUE(parsed);
        // A tolerance of 1e-9 days is about 0.09 milliseconds, far finer than the seconds in the
        // text.
        EXPECT_NEAR(*parsed, moment, 1e-9);
    }
}
