// The data file: any file loads or is rejected without fault; after any sequence of edits
// the key index answers as a scan from the top would; and a close-time save of an accepted
// file gives a file that the next start accepts again.
#include "EntryStore.h"
#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

qsizetype ScanForKey(const QStringList &lines, QStringView key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView lineKey = KeyedLines::KeyOf(lines[i]);
        if (!lineKey.isNull() && lineKey == key)
            return i;
    }
    return -1;
}

void CheckIndex(const EntryList &entries, const QString &extraKey)
{
    for (const QString &line : entries.Lines()) {
        const QStringView key = KeyedLines::KeyOf(line);
        if (key.isNull())
            continue;
        FuzzCheck(entries.IndexOfKey(key.toString()) == ScanForKey(entries.Lines(), key),
                  "the index finds the first line of every key");
    }
    FuzzCheck(entries.IndexOfKey(extraKey) == ScanForKey(entries.Lines(), extraKey),
              "the index finds the first line of any key");
}

QString ConsumeLine(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void Edit(EntryList &entries, FuzzedDataProvider &input)
{
    const qsizetype count = entries.Count();
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        entries.Append(ConsumeLine(input));
        break;
    case 1:
        if (count > 0)
            entries.Replace(input.ConsumeIntegralInRange<qsizetype>(0, count - 1),
                            ConsumeLine(input));
        break;
    case 2:
        if (count > 0)
            entries.RemoveAt(input.ConsumeIntegralInRange<qsizetype>(0, count - 1));
        break;
    case 3: {
        const char16_t first = input.ConsumeIntegral<uint8_t>();
        entries.RemoveIf([first](const QString &line) {
            return !line.isEmpty() && line.front().unicode() == first;
        });
        break;
    }
    default:
        entries.Sort();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InitFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string file = input.ConsumeRandomLengthString(size);
    const QString path = WriteScratchFile(
        u"LV_DATA.TXT"_s, QByteArray(file.data(), static_cast<qsizetype>(file.size())));
    EntryStore store;
    store.SetDataFile(path);
    if (!store.LoadEntryFile())
        return 0;

    CheckIndex(store.Entries(), {});
    while (input.remaining_bytes() > 0) {
        Edit(store.Entries(), input);
        CheckIndex(store.Entries(), ConsumeLine(input));
    }

    store.SetEntriesModified();
    const bool utf8 = (size & 1) != 0;
    FuzzCheck(store.FlushEntries(SaveOptions { utf8, {} }, {}), "the close-time save succeeds");
    EntryStore next;
    next.SetDataFile(path);
    FuzzCheck(next.LoadEntryFile(), "the next start accepts the saved file");
    FuzzCheck(next.Entries().Count() == store.Entries().Count(), "every saved line comes back");
    return 0;
}
