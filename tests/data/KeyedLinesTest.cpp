// The key index must answer exactly as a scan from the top would, after any change.
#include "KeyedLines.h"

#include "PrefixScan.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Checks KeyedLines against plain scans that walk the lines from the top. ScanForKey is the model
// for key lookups: it returns the first line whose text before its first equals sign is the key,
// or -1. The random test changes a list step by step and calls ExpectSameAsScan after each change,
// so an index left stale shows up at the step that caused it. The other tests fix single rules
// with small lists: which duplicate wins, where a value starts and how lines are sorted.
qsizetype ScanForKey(const QStringList &lines, const QString &key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq >= 0 && QStringView(lines[i]).left(eq) == key)
            return i;
    }
    return -1;
}

// Few keys, so that duplicates, lines without "=" and empty keys are common. Keys of one
// number in different spellings ("1", "01", "0/1"), dates of both files, keys too long to
// pack and keys of letters in either case all go through different paths of the index.
const QStringList kKeys {
    u"0"_s,  u"00"_s,         u"1"_s,          u"01"_s,         u"0/1"_s,
    u"11"_s, u"0020240305"_s, u"0120240305"_s, u"2024/03/05"_s, u"123456789012345678"_s,
    u"a"_s,  u"A"_s
};

// Both bounds of the distribution are inclusive, hence the size less one.
QString RandomKey(std::mt19937 &random)
{
    return kKeys[std::uniform_int_distribution<qsizetype>(0, kKeys.size() - 1)(random)];
}

// Four of ten draws give a special line and the other six a key with a number from 0 to 99.
QString RandomLine(std::mt19937 &random)
{
    switch (std::uniform_int_distribution(0, 9)(random)) {
    case 0:
        return u"no key here"_s;
    case 1:
        return u"=empty key"_s;
    case 2:
        return RandomKey(random) + u"=a=b"_s;
    case 3:
        return RandomKey(random); // no "=": no key
    default:
        return RandomKey(random) + u'=' + QString::number(random() % 100);
    }
}

void ExpectSameAsScan(const KeyedLines &list, const QString &step)
{
    // No line is ever given the key 2, so it must answer -1, while the empty and the null key both
    // match a line such as =empty key.
    for (const QString &key : kKeys + QStringList { u"2"_s, u""_s, QString() }) {
        ASSERT_EQ(list.IndexOfKey(key), ScanForKey(list.Lines(), key))
            << "key " << key.toStdString() << " after " << step.toStdString();
    }
    for (const QString &prefix : { u"0"_s, u"00"_s, u"002024"_s, u"a"_s, u"A"_s, u"="_s, u""_s }) {
        ASSERT_EQ(list.LinesStartingWith(prefix), ScanForPrefix(list.Lines(), prefix))
            << "prefix " << prefix.toStdString() << " after " << step.toStdString();
    }
}

} // namespace

TEST(KeyedLinesTest, IndexAgreesWithScanThroughRandomChanges)
{
    // The fixed seed gives the same changes on every run with the same library, so a failure can
    // be repeated.
    std::mt19937 random(20240305);
    KeyedLines list;
    for (int round = 0; round < 4000; ++round) {
        const int op = std::uniform_int_distribution(0, 99)(random);
        const qsizetype count = list.Count();
        QString step;
        // An empty list can only be appended to: the replace and remove steps take a remainder by
        // count, which must not be zero.
        if (op < 35 || count == 0) {
            list.Append(RandomLine(random));
            step = u"append"_s;
        } else if (op < 60) {
            list.Replace(random() % count, RandomLine(random));
            step = u"replace"_s;
        } else if (op < 85) {
            list.RemoveAt(random() % count);
            step = u"remove"_s;
        } else if (op < 90) {
            list.Sort();
            step = u"sort"_s;
            ASSERT_TRUE(std::is_sorted(list.Lines().begin(), list.Lines().end(),
                                       [](const QString &a, const QString &b) {
                                           // A strict comparison, as is_sorted requires; lines
                                           // that differ only in case count as equal here, so
                                           // their order is not checked.
                                           return a.compare(b, Qt::CaseInsensitive) < 0;
                                       }));
        } else if (op < 95) {
            const QString key = RandomKey(random);
            // Matches by prefix, not by whole key: 0 also removes the lines of 00, 01 and
            // 0020240305, so many lines can go at once.
            list.RemoveIf([&](const QString &line) { return line.startsWith(key); });
            step = u"remove-if"_s;
        } else if (op < 98) {
            QStringList more;
            for (int i = 0; i < 5; ++i)
                more.append(RandomLine(random));
            list.Append(more);
            step = u"append-list"_s;
        } else {
            QStringList fresh;
            for (int i = 0; i < 30; ++i)
                fresh.append(RandomLine(random));
            list.Assign(fresh);
            step = u"assign"_s;
        }
        ExpectSameAsScan(list, step);
    }
}

TEST(KeyedLinesTest, FirstLineOfAKeyWinsAndTheNextTakesOver)
{
    KeyedLines list(QStringList { u"1=a"_s, u"2=x"_s, u"1=b"_s, u"1=c"_s });
    EXPECT_EQ(list.ValueOf(u"1"_s), u"a"_s);
    list.RemoveAt(0);
    EXPECT_EQ(list.ValueOf(u"1"_s), u"b"_s);
    // The list was 2=x, 1=b, 1=c. Replacing the middle line takes key 1 from it, and the lookup
    // must move on to 1=c.
    list.Replace(1, u"3=b"_s);
    EXPECT_EQ(list.ValueOf(u"1"_s), u"c"_s);
    // Now a line before the known one gains the key and must win. It also overwrites 2=x, so key 2
    // has no value afterwards.
    list.Replace(0, u"1=first"_s);
    EXPECT_EQ(list.IndexOfKey(u"1"_s), 0);
    EXPECT_EQ(list.ValueOf(u"2"_s), QString());
}

TEST(KeyedLinesTest, ValueIsEverythingAfterTheFirstEquals)
{
    KeyedLines list(QStringList { u"0020240305=a=b"_s, u"novalue"_s });
    EXPECT_EQ(list.ValueOf(u"0020240305"_s), u"a=b"_s);
    EXPECT_EQ(list.IndexOfKey(u"novalue"_s), -1);
}

TEST(KeyedLinesTest, SortIgnoresCaseAndKeepsIdenticalLinesTogether)
{
    KeyedLines list(QStringList { u"01=b"_s, u"01=A"_s, u"01=a"_s, u"00=z"_s, u"01=A"_s });
    list.Sort();
    EXPECT_EQ(list.Lines(),
              (QStringList { u"00=z"_s, u"01=A"_s, u"01=A"_s, u"01=a"_s, u"01=b"_s }));
    EXPECT_EQ(list.IndexOfKey(u"01"_s), 1);
}

// The list to sort shares its data with another: sorting must detach before it takes any
// position in the list, and leave the other list as it was.
TEST(KeyedLinesTest, SortingASharedListLeavesTheOtherCopyAlone)
{
    const QStringList original { u"0020240103=c"_s, u"0020240101=a"_s, u"0020240104=d"_s,
                                 u"0020240102=b"_s };
    // Copying a QStringList only shares its data until one of the two is changed.
    QStringList shared = original;
    EXPECT_TRUE(KeyedLines::SortLines(shared));
    EXPECT_EQ(shared,
              (QStringList { u"0020240101=a"_s, u"0020240102=b"_s, u"0020240103=c"_s,
                             u"0020240104=d"_s }));
    EXPECT_EQ(original[0], u"0020240103=c"_s);
    EXPECT_EQ(original[3], u"0020240102=b"_s);
}
