// Through the store's own operations (edits, merge, archive, close-time flush) the lookups
// and the month's lines must keep answering as a scan of the list from the top would.
#include "DayText.h"
#include "EntryStore.h"

#include "MessageRecorder.h"
#include "PrefixScan.h"
#include "QtPrinters.h"
#include "TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// Runs 600 random operations on one store and after each compares its lookups with plain scans of
// the current lines. A scan returns the text of the first line with the key, or an empty string,
// which is what a day's lookup has to give. The month lists are compared with a prefix scan in the
// same way. Because the store lives through all rounds, an index left stale by one operation shows
// up in that round's checks.
QString ScanText(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.section(u'=', 0, 0) == key && line.contains(u'='))
            return line.section(u'=', 1);
    }
    return {};
}

// A small calendar, so that keys repeat often: categories 0-2, years 2023-2026, days 1-4
// of January.
struct Day
{
    int Category, Year, Day;
};

// There are only 36 possible keys: two categories with four years and four days each, and four
// anniversaries, whose year is 0. The braced list is evaluated from left to right, so the year is
// drawn before the day.
Day RandomDay(std::mt19937 &random)
{
    const int category = std::uniform_int_distribution(0, 2)(random);
    return { category, category == 2 ? 0 : std::uniform_int_distribution(2023, 2026)(random),
             std::uniform_int_distribution(1, 4)(random) };
}

} // namespace

TEST(StoreIndexTest, LookupsMatchAScanThroughEditsMergesArchivesAndFlushes)
{
    TestFolder folder;
    MessageRecorder messages;
    EntryStore store;
    store.SetDataFile(folder.FilePath(u"LV_DATA.TXT"_s));
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // reported round can be reached again.
    std::mt19937 random(99);
    for (int round = 0; round < 600; ++round) {
        const int op = std::uniform_int_distribution(0, 99)(random);
        // Of 100 draws, 80 are edits, 10 merges, 5 archives and 5 flushes, so the list has time to
        // fill up between archives.
        if (op < 80) {
            const Day d = RandomDay(random);
            const bool erase = std::uniform_int_distribution(0, 3)(random) == 0;
            // One edit in four passes an empty text to clear the day. Otherwise the text holds the
            // round number, so a lookup that returns an older text is noticed.
            SetDayText(store.Entries(), d.Category, d.Year, 1, d.Day,
                       erase ? QString() : u"t%1"_s.arg(round));
            store.SetEntriesModified();
        } else if (op < 90) {
            QByteArray file;
            for (int i = 0; i < 4; ++i) {
                const Day d = RandomDay(random);
                // The four lines may share a key, and then they are identical, since the text
                // depends on the round alone.
                file += EntryKey(d.Category, d.Year, 1, d.Day).toLatin1() + "=m"
                    + QByteArray::number(round) + "\r\n";
            }
            store.MergeEntryFile(folder.Write(u"merge.txt"_s, file));
        } else if (op < 95) {
            // 2023 is a limit that no dated entry lies before, while 2027 takes out all dated
            // entries and leaves the anniversaries.
            ASSERT_TRUE(store.ArchiveOldEntries(folder.FilePath(u"archive.txt"_s),
                                                std::uniform_int_distribution(2023, 2027)(random),
                                                {}));
        } else {
            ASSERT_TRUE(store.FlushEntries({}, {}));
        }
        for (int category = 0; category < 3; ++category) {
            // Edits and merges never use year 0 with categories 0 and 1, so these lookups also
            // test keys that are absent.
            for (int year : { 0, 2023, 2024, 2025, 2026 }) {
                for (int day = 1; day <= 4; ++day) {
                    const QString key = EntryKey(category, year, 1, day);
                    ASSERT_EQ(GetDayText(category, year, 1, day, store.Entries()),
                              ScanText(store.Entries().Lines(), key))
                        << "round " << round << " key " << key.toStdString();
                }
            }
        }
        for (int year = 2023; year <= 2026; ++year) {
            const MonthEntries month = CollectMonthEntries(store.Entries(), year, 1);
            const QStringList &lines = store.Entries().Lines();
            ASSERT_EQ(month.Lists[0],
                      ScanForPrefix(lines, u"00"_s + QString::number(year) + u"01"_s))
                << round;
            ASSERT_EQ(month.Lists[1],
                      ScanForPrefix(lines, u"01"_s + QString::number(year) + u"01"_s))
                << round;
            // Anniversaries are stored under year 0000, so the same prefix is expected for each
            // year of the loop.
            ASSERT_EQ(month.Lists[2], ScanForPrefix(lines, u"02000001"_s)) << round;
        }
    }
}
