/*
 * Makes up a reproducible list of entry lines for the benchmarks. It builds every key of the year
 * range, shuffles them with a seeded generator, gives the first ones random texts from the same
 * generator, and sorts the result. Keys are drawn from a shuffled list and not at random, so none
 * can occur twice.
 */
#include "EntryFixture.h"

#include "EntryList.h"
#include "KeyedLines.h"

#include <QDate>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirstYear = 1870;
constexpr int kLastYear = 2030;

// clang-format off
constexpr const char16_t *kWords[] = {
    u"会議", u"資料作成", u"歯医者", u"誕生日", u"打ち合わせ", u"買い物", u"ジム",
    u"meeting", u"call", u"review", u"出張", u"東京", u"大阪", u"締め切り",
    u"提出", u"電話", u"ランチ", u"ＡＢＣ社", u"14:00", u"10:30", u"定例",
};
// clang-format on

QString RandomText(std::mt19937 &random)
{
    const int words = std::uniform_int_distribution(1, 8)(random);
    QString text;
    for (int i = 0; i < words; ++i) {
        // About one separator in five is a backslash and an n, two characters, which keeps the
        // entry on one line.
        if (i > 0)
            text += std::uniform_int_distribution(0, 4)(random) == 0 ? u"\\n"_s : u" "_s;
        text += QString::fromUtf16(
            kWords[std::uniform_int_distribution<size_t>(0, std::size(kWords) - 1)(random)]);
    }
    return text;
}

} // namespace

QStringList GenerateEntryLines(int count, unsigned seed)
{
    // Every possible key of the years, shuffled: 100,000 distinct days need about 140
    // years of both schedule lists.
    QStringList keys;
    for (int month = 1; month <= 12; ++month) {
        // A leap year, so that 29 February gets an anniversary key too.
        for (int day = 1; day <= QDate(2024, month, 1).daysInMonth(); ++day)
            keys.append(EntryKey(kAnniversaryCategory, 0, month, day));
    }
    for (QDate date(kFirstYear, 1, 1); date.year() <= kLastYear; date = date.addDays(1)) {
        keys.append(EntryKey(kSchedule1Category, date.year(), date.month(), date.day()));
        keys.append(EntryKey(kSchedule2Category, date.year(), date.month(), date.day()));
    }
    std::mt19937 random(seed);
    std::shuffle(keys.begin(), keys.end(), random);
    QStringList lines;
    lines.reserve(count);
    // There are 366 + 2 x 58,804 = 117,974 keys; a larger count returns just that many lines.
    for (qsizetype i = 0; i < count && i < keys.size(); ++i)
        lines.append(keys[i] + u'=' + RandomText(random));
    KeyedLines::SortLines(lines);
    return lines;
}
