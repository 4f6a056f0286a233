#include "AgendaReader.h"

#include "TextFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <compare>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kKeyLength = 10; // "CCYYYYMMDD"
constexpr int kSchedule1 = 0;
constexpr int kSchedule2 = 1;
constexpr int kAnniversary = 2;

QByteArray KeyOf(int category, int year, int month, int day)
{
    char key[kKeyLength + 1];
    std::snprintf(key, sizeof key, "%02d%04d%02d%02d", category, year, month, day);
    return QByteArray(key, kKeyLength);
}

// A line's key and text; nullopt for a line that is no entry (the key is the part before
// the first "=", and only ten digits make a key).
struct EntryLine
{
    int Category;
    int Year;
    int Month;
    int Day;
    QString Key;
    QString Text;
};

std::optional<EntryLine> ParseEntryLine(const QString &line)
{
    if (line.size() <= kKeyLength || line[kKeyLength] != u'=')
        return std::nullopt;
    for (qsizetype i = 0; i < kKeyLength; ++i) {
        if (line[i] < u'0' || line[i] > u'9')
            return std::nullopt;
    }
    const auto number = [&](qsizetype from, qsizetype length) {
        return QStringView(line).mid(from, length).toInt();
    };
    return EntryLine { number(0, 2), number(2, 4),          number(6, 2),
                       number(8, 2), line.left(kKeyLength), line.mid(kKeyLength + 1) };
}

// Bytes of the file in its encoding, as the program decodes them: a byte-order mark inside
// the text is a character (U+FEFF), so a file that begins with two is refused alike.
QString DecodeSlice(QByteArrayView bytes, bool utf8)
{
    if (!utf8)
        return DecodeWindows31J(bytes);
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless
                               | QStringConverter::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// The program's check of a data file: its first line, if any, has at least eleven
// characters, begins with "0" and has "=" eleventh.
bool AcceptedFirstLine(const QString &line)
{
    return line.size() >= 11 && line[0] == u'0' && line[10] == u'=';
}

// The notes the program would show on the days of the range, from entry lines in any order:
// the first line of a key wins, as in the program's look-ups, and an empty text is no note.
class AgendaCollector
{
public:
    AgendaCollector(QDate from, QDate to)
        : m_from(from)
        , m_to(to)
    { }

    void Add(const QString &line)
    {
        const std::optional<EntryLine> entry = ParseEntryLine(line);
        if (!entry || m_seen.contains(entry->Key))
            return;
        m_seen.insert(entry->Key);
        // An empty first line of a key hides the later ones, as in the program.
        if (entry->Text.isEmpty())
            return;
        if (entry->Category == kSchedule1 || entry->Category == kSchedule2) {
            const QDate date(entry->Year, entry->Month, entry->Day);
            if (date.isValid() && date >= m_from && date <= m_to)
                m_notes.append({ date, entry->Category, entry->Text });
        } else if (entry->Category == kAnniversary && entry->Year == 0) {
            m_anniversaries.insert(entry->Month * 100 + entry->Day, entry->Text);
        }
    }

    // Anniversaries on every day of the range with their month and day (29 February only in
    // leap years, where that day exists), then everything by date and category.
    QList<AgendaNote> Finish()
    {
        if (!m_anniversaries.isEmpty()) {
            for (QDate day = m_from; day <= m_to; day = day.addDays(1)) {
                const auto found = m_anniversaries.constFind(day.month() * 100 + day.day());
                if (found != m_anniversaries.constEnd())
                    m_notes.append({ day, kAnniversary, *found });
            }
        }
        std::stable_sort(m_notes.begin(), m_notes.end(),
                         [](const AgendaNote &a, const AgendaNote &b) {
                             return a.Date != b.Date ? a.Date < b.Date : a.Category < b.Category;
                         });
        return std::move(m_notes);
    }

private:
    QDate m_from;
    QDate m_to;
    QSet<QString> m_seen;
    QHash<int, QString> m_anniversaries; // by month × 100 + day
    QList<AgendaNote> m_notes;
};

// The raw lines of a file in one of the byte encodings where every line break is a CR or LF
// byte and a key's digits are single bytes: Windows-31J and UTF-8. Lines end in LF or CR LF
// here; a file with a line ended by CR alone is not searchable and is read in full.
class LineBytes
{
public:
    LineBytes(QByteArrayView bytes, qsizetype begin)
        : m_bytes(bytes)
        , m_begin(begin)
    { }

    qsizetype Begin() const { return m_begin; }
    qsizetype End() const { return m_bytes.size(); }

    // The end of the line's text, before its CR LF or LF.
    qsizetype LineEnd(qsizetype start) const
    {
        const qsizetype newline = NewlineFrom(start);
        return newline > start && m_bytes[newline - 1] == '\r' ? newline - 1 : newline;
    }

    qsizetype NextLine(qsizetype start) const { return std::min(NewlineFrom(start) + 1, End()); }

    qsizetype LineStartAtOrAfter(qsizetype position) const
    {
        if (position <= m_begin || position >= End() || m_bytes[position - 1] == '\n')
            return position;
        return NextLine(position);
    }

    // The line's first ten bytes against a key of digits: negative, zero or positive. Bytes
    // compare as they are: the program's sort folds letters, but a letter is above every
    // digit in either case.
    int CompareKey(qsizetype start, QByteArrayView key) const
    {
        const qsizetype end = LineEnd(start);
        for (qsizetype i = 0; i < key.size(); ++i) {
            if (start + i >= end)
                return -1;
            const auto a = static_cast<unsigned char>(m_bytes[start + i]);
            const auto b = static_cast<unsigned char>(key[i]);
            if (a != b)
                return a < b ? -1 : 1;
        }
        return 0;
    }

    // Whether the binary search can be trusted: every line ends in LF or CR LF and the first
    // ten bytes of the lines never go down, as in the program's sorted file of keys (a file
    // whose letters only the program's case-blind sort puts in order is read in full). Only
    // bytes are compared; nothing is decoded.
    bool Searchable() const
    {
        const char *bytes = m_bytes.data();
        // A CR that is not part of CR LF ends a line on its own.
        for (qsizetype at = m_begin; at < End(); ++at) {
            const void *cr = std::memchr(bytes + at, '\r', size_t(End() - at));
            if (!cr)
                break;
            at = static_cast<const char *>(cr) - bytes;
            if (at + 1 < End() && bytes[at + 1] != '\n')
                return false;
        }
        LineKey previous {};
        for (qsizetype start = m_begin; start < End();) {
            const qsizetype newline = NewlineFrom(start);
            const LineKey key = KeyOf(start, newline);
            if (key < previous)
                return false;
            previous = key;
            start = newline + 1;
        }
        return true;
    }

    QByteArrayView FirstLine() const { return Slice(m_begin, LineEnd(m_begin)); }

    // The first line start at or after begin for which before(line) is false; before must
    // hold for a leading run of the lines and for no line after it.
    qsizetype Partition(const std::function<bool(qsizetype)> &before) const
    {
        qsizetype lo = m_begin;
        qsizetype hi = End();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            qsizetype probe = LineStartAtOrAfter(mid);
            if (probe >= hi)
                probe = lo; // no line starts in the upper half: test the first of the range
            if (before(probe))
                lo = NextLine(probe);
            else
                hi = probe;
        }
        return lo;
    }

    QByteArrayView Slice(qsizetype from, qsizetype to) const
    {
        return m_bytes.sliced(from, to - from);
    }

private:
    qsizetype NewlineFrom(qsizetype start) const
    {
        if (start >= End())
            return End();
        const void *found = std::memchr(m_bytes.data() + start, '\n', size_t(End() - start));
        return found ? static_cast<const char *>(found) - m_bytes.data() : End();
    }

    // A line's first ten bytes (zeros past its end) as numbers in byte order, and how many
    // there are: comparing these compares the bytes, a shorter line first.
    struct LineKey
    {
        quint64 High = 0;
        quint16 Low = 0;
        qsizetype Length = 0;
        auto operator<=>(const LineKey &) const = default;
    };

    LineKey KeyOf(qsizetype start, qsizetype newline) const
    {
        char prefix[kKeyLength] = {};
        const qsizetype length = std::min(newline - start, kKeyLength);
        if (length == kKeyLength) // the usual line: a copy of fixed size, made inline
            std::memcpy(prefix, m_bytes.data() + start, kKeyLength);
        else
            std::memcpy(prefix, m_bytes.data() + start, size_t(length));
        return { qFromBigEndian<quint64>(prefix), qFromBigEndian<quint16>(prefix + 8), length };
    }

    QByteArrayView m_bytes;
    qsizetype m_begin;
};

// Byte ranges of the key ranges [low, high] that hold the range's notes.
struct KeyRange
{
    QByteArray Low;
    QByteArray High;
};

QList<KeyRange> KeyRangesOf(QDate from, QDate to)
{
    QList<KeyRange> ranges;
    for (const int category : { kSchedule1, kSchedule2 })
        ranges.append({ KeyOf(category, from.year(), from.month(), from.day()),
                        KeyOf(category, to.year(), to.month(), to.day()) });
    // Anniversaries by month and day; a range of a year or more meets them all.
    const auto anniversary = [](QDate d) { return KeyOf(kAnniversary, 0, d.month(), d.day()); };
    if (from.addYears(1) <= to)
        ranges.append({ KeyOf(kAnniversary, 0, 0, 0), KeyOf(kAnniversary, 0, 99, 99) });
    else if (from.year() == to.year())
        ranges.append({ anniversary(from), anniversary(to) });
    else
        ranges.append({ { anniversary(from), KeyOf(kAnniversary, 0, 12, 31) },
                        { KeyOf(kAnniversary, 0, 1, 1), anniversary(to) } });
    return ranges;
}

void CollectSorted(const LineBytes &lines, bool utf8, QDate from, QDate to,
                   AgendaCollector &collector)
{
    for (const KeyRange &range : KeyRangesOf(from, to)) {
        const qsizetype first = lines.Partition(
            [&](qsizetype line) { return lines.CompareKey(line, range.Low) < 0; });
        const qsizetype last = lines.Partition(
            [&](qsizetype line) { return lines.CompareKey(line, range.High) <= 0; });
        if (first >= last)
            continue;
        // The range starts at a key's digit, so no byte-order mark can be taken from it.
        const QByteArrayView bytes = lines.Slice(first, last);
        const QString text = DecodeSlice(bytes, utf8);
        for (const QString &line : SplitLines(text))
            collector.Add(line);
    }
}

} // namespace

AgendaRead ReadAgenda(const QString &path, QDate from, QDate to)
{
    AgendaRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.Error = u"データファイル「%1」がありません。"_s.arg(path);
        return result;
    }
    // A FIFO or a device would block or never end.
    if (!info.isFile()) {
        result.Error = u"「%1」は通常のファイルではありません。"_s.arg(path);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = u"データファイル「%1」を読めません。"_s.arg(path);
        return result;
    }
    AgendaCollector collector(from, to);
    QByteArray read;
    const uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (!mapped && file.size() > 0) {
        read = file.readAll();
        if (read.size() != file.size()) {
            result.Error = u"データファイル「%1」を読めません。"_s.arg(path);
            return result;
        }
    }
    const QByteArrayView bytes = mapped
        ? QByteArrayView(reinterpret_cast<const char *>(mapped), file.size())
        : QByteArrayView(read);

    // Decided once for the whole file: a slice of Windows-31J text can look like UTF-8.
    const TextEncoding encoding = DetectEncoding(bytes);
    const bool utf8 = encoding == TextEncoding::Utf8Bom || encoding == TextEncoding::Utf8;
    const bool utf16 = encoding == TextEncoding::Utf16Le || encoding == TextEncoding::Utf16Be;
    const LineBytes lines(bytes, encoding == TextEncoding::Utf8Bom ? 3 : 0);
    const QString rejected = u"データファイル「%1」は不正なデータ内容です。"_s.arg(path);
    if (!utf16 && lines.Searchable()) {
        const QByteArrayView first = lines.FirstLine();
        const QString firstLine = DecodeSlice(first, utf8);
        if (lines.Begin() < lines.End() && !AcceptedFirstLine(firstLine)) {
            result.Error = rejected;
            return result;
        }
        CollectSorted(lines, utf8, from, to, collector);
    } else {
        const std::optional<QStringList> all = ReadTextLines(path);
        if (!all) {
            result.Error = u"データファイル「%1」を読めません。"_s.arg(path);
            return result;
        }
        if (!all->isEmpty() && !AcceptedFirstLine(all->first())) {
            result.Error = rejected;
            return result;
        }
        for (const QString &line : *all)
            collector.Add(line);
    }
    result.Notes = collector.Finish();
    return result;
}
