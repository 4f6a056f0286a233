/*
 * Checks how typed text becomes a date through ParseDateInput, and how IntOrDefault reads single
 * numbers. The parser gets the selected year, month and day, which fill in the parts that were not
 * typed. Rejected text must give nullopt, while a rejected number gives the caller's default.
 */
#include "DateInput.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct InputCase
{
    const char16_t *Text;
    QDate Expected; // null: "不正な日付です"
};

} // namespace

// Selected date 15 June 2025 throughout.
TEST(DateInput, ReadsByTheNumberOfSlashes)
{
    // A lone number or the first of two is a month up to 12 and a year above: 3/15 is 15 March
    // 2025, 2030/3 is 15 March 2030.
    const InputCase cases[] = {
        { u"3", QDate(2025, 3, 15) },
        { u"2030", QDate(2030, 6, 15) },
        { u"3/15", QDate(2025, 3, 15) },
        { u"2030/3", QDate(2030, 3, 15) },
        { u"99/12/31", QDate(1999, 12, 31) },
        { u"2025/2/30", QDate() },
        { u"13", QDate(1913, 6, 15) }, // above 12 is a year, and below 100 gets 1900
        { u" 7", QDate(2025, 7, 15) },
        { u"3/", QDate(2025, 3, 1) }, // a missing day is 1
        { u"2025//", QDate(2025, 1, 1) },
        { u"$C", QDate(2025, 12, 15) }, // hex as the input box reads numbers
        { u"0", QDate() },
        { u"abc", QDate() },
        { u"/5", QDate() },
        { u"2025/13/1", QDate() },
        { u"10000/1/1", QDate() },
        { u"2025/1/1/1", QDate() },
        { u"12.5", QDate() },
        { u"２", QDate() }, // full-width digits are no number
    };
    for (const InputCase &c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        const auto date = ParseDateInput(text, 2025, 6, 15);
        if (c.Expected.isNull()) {
            EXPECT_EQ(date, std::nullopt) << text.toStdString();
        } else {
            // ASSERT rather than EXPECT, since the next line dereferences the optional.
            ASSERT_TRUE(date.has_value()) << text.toStdString();
            EXPECT_EQ(DateTimeToDate(*date), c.Expected) << text.toStdString();
        }
    }
}

TEST(DateInput, TheSelectedDayMustExistInTheTypedMonth)
{
    // 31 February is refused, not clamped to the month's end; 29 February passes because 2024 is a
    // leap year.
    EXPECT_EQ(ParseDateInput(u"2030/2"_s, 2025, 1, 31), std::nullopt);
    EXPECT_EQ(DateTimeToDate(*ParseDateInput(u"2"_s, 2024, 1, 29)), QDate(2024, 2, 29));
}

TEST(DateInput, NumbersReadLikeTheInputBox)
{
    EXPECT_EQ(IntOrDefault(u"-12"_s, 7), -12);
    EXPECT_EQ(IntOrDefault(u"+3"_s, 7), 3);
    EXPECT_EQ(IntOrDefault(u"0x1f"_s, 7), 31);
    EXPECT_EQ(IntOrDefault(u"12 "_s, 7), 7);
    EXPECT_EQ(IntOrDefault(u""_s, 7), 7);
    EXPECT_EQ(IntOrDefault(u"-"_s, 7), 7);
    EXPECT_EQ(IntOrDefault(u"2147483647"_s, 7), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int literal.
    EXPECT_EQ(IntOrDefault(u"-2147483648"_s, 7), -2147483647 - 1);
    EXPECT_EQ(IntOrDefault(u"2147483648"_s, 7), 7);
    EXPECT_EQ(IntOrDefault(u"99999999999999999999"_s, 7), 7);
}
