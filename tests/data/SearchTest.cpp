// The search page: what a word finds, how a hit is listed, where it jumps.
#include "Search.h"
#include "ComboBoxHistory.h"

#include "MessageRecorder.h"
#include "QtPrinters.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Follows a search from the typed word to the date it jumps to. The word is trimmed and looked for
// in the stored lines, and each hit is turned into a display line with category, date and text.
// That display line is later parsed back into a target, which becomes a date with the help of the
// selected year. Words that found something go into the history of a combo box.
TEST(SearchTest, FoundLineShowsDateAndTextOnOneLine)
{
    EXPECT_EQ(FoundLine(u"0120240305=会議\\n資料"_s), u"01 2024/03/05 会議／資料"_s);
    EXPECT_EQ(FoundLine(u"0200000214=a=b"_s), u"02 0000/02/14 a=b"_s);
    EXPECT_EQ(FoundLine(u"0abc=x"_s), u"0a bc// x"_s); // a hand-made key is shown as it is
}

TEST(SearchTest, ExactSubstringOverWholeLinesWithEquals)
{
    const EntryList list(QStringList { u"0020240101=Meeting"_s, u"0120240305=meeting room"_s,
                                       u"0020230101=x"_s, u"2024 no equals"_s,
                                       u"0200000214=記念\\n2024"_s });
    // clang-format off
    struct Case { const char *name; QString word; QStringList found; };
    // Matching runs over the stored line, not the displayed one, so "01=M" hits the end of a key
    // together with the start of its text. The line without an equals sign contains 2024 but is
    // not listed. Hits keep the order of the list.
    const Case cases[] = {
        {"case-sensitive", u"meeting"_s, {u"01 2024/03/05 meeting room"_s}},
        {"digits match keys too", u"2024"_s,
         {u"00 2024/01/01 Meeting"_s, u"01 2024/03/05 meeting room"_s,
          u"02 0000/02/14 記念／2024"_s}},
        {"across the equals sign", u"01=M"_s, {u"00 2024/01/01 Meeting"_s}},
        {"empty word", QString(), {}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindEntries(list, c.word), c.found);
    }
}

TEST(SearchTest, TrimsTheWordAndReportsNothingFound)
{
    const EntryList list(QStringList { u"0020240101=会議"_s });
    MessageRecorder messages;
    // U+3000 is the full-width space of Japanese input; it is trimmed like a blank or a tab, and
    // the outcome carries the trimmed word.
    SearchOutcome outcome = SearchEntries(list, u" \t\u3000会議\u3000 "_s);
    EXPECT_EQ(outcome.Word, u"会議"_s);
    EXPECT_EQ(outcome.Found, QStringList { u"00 2024/01/01 会議"_s });
    EXPECT_TRUE(messages.Messages.isEmpty());

    // The second word consists of spaces only and is empty after trimming. It finds nothing and
    // gives the same message as a word without hits.
    for (const QString &typed : { u"なし"_s, u" \u3000 "_s }) {
        messages.Messages.clear();
        outcome = SearchEntries(list, typed);
        EXPECT_TRUE(outcome.Found.isEmpty());
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].kind, ShownMessage::Kind::Info);
        EXPECT_EQ(messages.Messages[0].text, u"見つかりませんでした"_s);
        EXPECT_EQ(messages.Messages[0].caption, u"確認"_s);
    }
}

TEST(SearchTest, JumpTargetsOfResultLines)
{
    // clang-format off
    struct Case { const char *name; QString line; int selectedYear; QDate date; };
    // An anniversary line has year 0000, so the selected year takes its place, and 29 February
    // falls back to the 28th in a common year such as 2025. For 31 April the line still parses as
    // a target; only the conversion gives an invalid date.
    const Case cases[] = {
        {"dated entry", u"01 2024/03/05 x"_s, 2030, QDate(2024, 3, 5)},
        {"anniversary keeps the selected year", u"02 0000/02/14 x"_s, 2030, QDate(2030, 2, 14)},
        {"29 February in a common year", u"02 0000/02/29 x"_s, 2025, QDate(2025, 2, 28)},
        {"29 February in a leap year", u"02 0000/02/29 x"_s, 2024, QDate(2024, 2, 29)},
        {"day that does not exist", u"00 2024/04/31 x"_s, 2024, QDate()},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FoundTarget> target = FoundLineTarget(c.line);
        ASSERT_TRUE(target);
        EXPECT_EQ(FoundTargetDate(*target, c.selectedYear), c.date);
    }
    // These give no target at all: category 3, month 0, a key that is not all digits, and a
    // missing day.
    for (const QString &line :
         { u"03 2024/03/05 x"_s, u"01 2024/00/05 x"_s, u"0a bc// x"_s, u"01 2024/03/ x"_s }) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_FALSE(FoundLineTarget(line));
    }
}

// The search page's sequence: search, then add the trimmed word to the history only when
// something was found.
TEST(SearchTest, HistoryKeepsFoundWordsNewestFirst)
{
    const EntryList list(QStringList { u"0020240101=会議 meeting"_s, u"0020240102=歯医者"_s });
    MessageRecorder messages;
    QComboBox history;
    history.setEditable(true);
    const auto search = [&](const QString &typed) {
        const SearchOutcome outcome = SearchEntries(list, typed);
        if (!outcome.Found.isEmpty())
            AddToHistory(&history, outcome.Word);
    };
    search(u"\u3000会議 "_s);
    search(u"歯医者"_s);
    search(u"なし"_s);
    search(u"Meeting"_s); // case-sensitive search: not found, history unchanged
    // The history now holds 歯医者 before 会議. Finding 会議 again moves it to the front instead of
    // adding a second item, and the repeat after it changes nothing.
    search(u"会議"_s);
    search(u"会議"_s);
    QStringList items;
    for (int i = 0; i < history.count(); ++i)
        items.append(history.itemText(i));
    EXPECT_EQ(items, (QStringList { u"会議"_s, u"歯医者"_s }));
    EXPECT_EQ(history.currentText(), u"会議"_s);
}
