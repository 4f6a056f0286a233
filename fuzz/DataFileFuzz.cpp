// The data file: any file loads or is rejected without fault; after any sequence of edits
// the key index answers as a scan from the top would; and a close-time save of an accepted
// file gives a file that the next start accepts again, with every line the save keeps.
#include "EntryStore.h"
#include "FuzzSupport.h"
#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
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

QString ConsumeText(FuzzedDataProvider &input)
{
    const std::string bytes = input.ConsumeRandomLengthString(64);
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A line as the store holds one: typed line breaks are stored as the escape, and a line
// read from a file ends at CR or LF.
QString ConsumeLine(FuzzedDataProvider &input)
{
    return MemoTextToStored(ConsumeText(input));
}

// What the close-time save does with the lines, as documented: empty lines and lines not
// beginning with "0" are dropped; the rest is saved, or moved aside when no entry is left.
struct SaveRule
{
    qsizetype Saved = 0;
    qsizetype MovedAside = 0;
};

SaveRule ExpectedSave(const QStringList &lines)
{
    const qsizetype kept = std::count_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return !line.isEmpty() && line.front() == u'0';
    });
    if (std::any_of(lines.cbegin(), lines.cend(), IsEntryLineShape))
        return { kept, 0 };
    return { 0, kept };
}

// The lines of the files the save moved aside beside the data file; the files are removed.
qsizetype TakeMovedAside(const QString &path)
{
    const QFileInfo data(path);
    qsizetype lines = 0;
    for (const QFileInfo &file :
         QDir(data.path()).entryInfoList({ data.fileName() + u".*.bak"_s }, QDir::Files)) {
        lines += ReadTextLines(file.filePath()).value_or(QStringList()).size();
        QFile::remove(file.filePath());
    }
    return lines;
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
        CheckIndex(store.Entries(), ConsumeText(input));
    }

    store.SetEntriesModified();
    const SaveRule expected = ExpectedSave(store.Entries().Lines());
    const bool utf8 = (size & 1) != 0;
    FuzzCheck(store.FlushEntries(SaveOptions { utf8, {} }, {}), "the close-time save succeeds");
    FuzzCheck(store.Entries().Count() == expected.Saved, "the save keeps what it documents");
    FuzzCheck(TakeMovedAside(path) == expected.MovedAside, "what cannot be saved is moved aside");
    EntryStore next;
    next.SetDataFile(path);
    FuzzCheck(next.LoadEntryFile(), "the next start accepts the saved file");
    FuzzCheck(next.Entries().Count() == expected.Saved, "every saved line comes back");
    return 0;
}
