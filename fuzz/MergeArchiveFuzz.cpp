// Merge and yearly archive on any lines: sorting a shared list, joining neighbours, the
// archive split and the year list keep their promises.
#include "FuzzSupport.h"
#include "MergeArchive.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

QStringList ConsumeLines(FuzzedDataProvider &input)
{
    QStringList lines;
    const int count = input.ConsumeIntegralInRange(0, 64);
    // The second condition ends the list early when the input runs out; otherwise the rest of the
    // count would be filled up with empty lines.
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        const std::string bytes = input.ConsumeRandomLengthString(40);
        // Invalid UTF-8 becomes replacement characters, and line breaks stay in, so a line here
        // may be one that no text file could give.
        lines.append(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return lines;
}

void CheckArchiveSplit(const QStringList &lines, int currentYear)
{
    const ArchiveSplit split = SplitArchive(lines, currentYear);
    // Needed besides the loop, which walks the original lines only and would not notice surplus
    // lines at the end of either half.
    FuzzCheck(split.Keep.size() + split.Archive.size() == lines.size(),
              "the archive split loses and adds no line");
    qsizetype keep = 0;
    qsizetype archive = 0;
    for (const QString &line : lines) {
        // An anniversary stays whatever its year; any other line goes only if its year is before
        // the current one. With 2022 as current year, dated lines of 2020 and 2021 are archived
        // and one of 2022 is kept.
        const bool archived
            = EntryCategoryOf(line) != kAnniversaryCategory && EntryYearOf(line) < currentYear;
        if (archived)
            FuzzCheck(archive < split.Archive.size() && split.Archive[archive++] == line,
                      "past dated lines go to the archive in order");
        else
            FuzzCheck(keep < split.Keep.size() && split.Keep[keep++] == line,
                      "the other lines stay in order");
    }
}

void CheckArchiveYears(const QStringList &lines, int currentYear)
{
    const QStringList years = FillArchiveYears(EntryList(lines), currentYear);
    // Ends up as the first year not listed. For 2024 and the list 2023, 2022, 2021 it stops at
    // 2020, so each past dated line must be of 2021 or later. An empty list leaves it at 2023, and
    // then any past dated line fails.
    int expected = currentYear - 1;
    for (const QString &year : years)
        FuzzCheck(year == QString::number(expected--), "the year list counts down by one");
    for (const QString &line : lines) {
        if (EntryCategoryOf(line) != kAnniversaryCategory && EntryYearOf(line) < currentYear)
            FuzzCheck(EntryYearOf(line) > expected, "the year list reaches the earliest year");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int currentYear = input.ConsumeIntegralInRange(1900, 2200);
    const QStringList store = ConsumeLines(input);
    const QStringList file = ConsumeLines(input);

    QStringList merged = store;
    for (const QString &line : file) {
        // Only the lines of the file are filtered; those of the store go in as they are.
        if (IsMergeLine(line))
            merged.append(line);
    }
    // Shared with a copy, as the store's own list is when a merge begins.
    const QStringList shared = merged;
    KeyedLines::SortLines(merged);
    FuzzCheck(merged.size() == shared.size(), "sorting keeps every line");
    // The second call must return false, which here means that nothing was left to move.
    FuzzCheck(!KeyedLines::SortLines(merged), "a sorted list is in order");
    JoinNeighbours(merged);
    // Compares adjacent lines only, so equal lines further apart would pass; an empty or one-line
    // list has nothing to compare.
    for (qsizetype i = 0; i + 1 < merged.size(); ++i)
        FuzzCheck(merged[i] != merged[i + 1], "joined neighbours are never identical");

    CheckArchiveSplit(merged, currentYear);
    CheckArchiveYears(merged, currentYear);
    return 0;
}
