#include "KeyedLines.h"

#include "PackedKey.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Key codes that PackKey never gives (it packs only "" with zero digits): a line without
// "=", and a key PackKey cannot pack.
constexpr quint64 kNoKey = 1;
constexpr quint64 kOtherKey = 2;
constexpr quint8 kUnknown = 2;

} // namespace

KeyedLines::KeyedLines(QStringList lines)
    : m_lines(std::move(lines))
{
    Rebuild();
}

QStringView KeyedLines::KeyOf(QStringView line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QStringView() : line.left(eq);
}

QString KeyedLines::ValueOfLine(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

qsizetype KeyedLines::IndexOfKey(const QString &key) const
{
    const KeySlot *slot = SlotOfKey(key);
    return slot ? slot->First : -1;
}

qsizetype KeyedLines::IndexOfDigitsKey(quint64 number, int digits) const
{
    const KeySlot *slot = m_index.Find(PackDigits(number, digits));
    return slot ? slot->First : -1;
}

QString KeyedLines::ValueOf(const QString &key) const
{
    return ValueAt(IndexOfKey(key));
}

void KeyedLines::Assign(QStringList lines)
{
    m_lines = std::move(lines);
    Rebuild();
}

void KeyedLines::Assign(QStringList lines, const Prepared &prepared)
{
    m_lines = std::move(lines);
    const bool matches = prepared.m_lines == m_lines.size();
    Rebuild(matches ? &prepared : nullptr);
}

void KeyedLines::Clear()
{
    m_lines.clear();
    Rebuild();
}

void KeyedLines::Append(const QString &line)
{
    m_lines.append(line);
    const qsizetype index = m_lines.size() - 1;
    AddToIndex(index);
    KeepSortedPrefixAfterChangeAt(index);
}

void KeyedLines::Append(const QStringList &lines)
{
    m_lines.reserve(m_lines.size() + lines.size());
    for (const QString &line : lines)
        Append(line);
}

void KeyedLines::Replace(qsizetype index, const QString &line)
{
    const QString old = std::exchange(m_lines[index], line);
    const QStringView oldKey = KeyOf(old);
    const QStringView newKey = KeyOf(line);
    if (oldKey.isNull() || newKey.isNull() || oldKey != newKey) {
        RemoveFromIndex(oldKey, index);
        AddToIndex(index);
    }
    KeepSortedPrefixAfterChangeAt(index);
}

void KeyedLines::RemoveAt(qsizetype index)
{
    const QString old = m_lines.takeAt(index);
    if (index < m_sortedPrefix)
        --m_sortedPrefix; // what is left of a sorted run is still sorted
    // Every later line moves up by one; the removed line's own key is settled after, so
    // that the search for its next holder sees the new positions.
    const auto moveUp = [index](KeySlot &slot) {
        if (slot.First > index)
            --slot.First;
    };
    m_index.ForEach(moveUp);
    for (KeySlot &slot : m_otherKeys)
        moveUp(slot);
    RemoveFromIndex(KeyOf(old), index);
}

void KeyedLines::RemoveIf(const std::function<bool(const QString &)> &predicate)
{
    if (std::none_of(m_lines.cbegin(), m_lines.cend(), predicate))
        return;
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), predicate), m_lines.end());
    Rebuild();
}

void KeyedLines::Sort()
{
    if (SortLines(m_lines))
        Rebuild();
    m_sortedPrefix = m_lines.size();
}

namespace {

char16_t Folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    return QChar::toCaseFolded(c);
}

// Letter case ignored (folded code unit by code unit), then case-sensitive, so that the
// order is total and only identical lines are equal.
bool SortsBefore(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        if (pa[i] == pb[i])
            continue;
        const char16_t fa = Folded(pa[i].unicode());
        const char16_t fb = Folded(pb[i].unicode());
        if (fa != fb)
            return fa < fb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

// Whether the line sorts before every line that begins with the prefix, in that order.
bool FoldedBeforePrefix(QStringView line, QStringView prefix)
{
    const qsizetype n = std::min(line.size(), prefix.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t a = Folded(line[i].unicode());
        const char16_t b = Folded(prefix[i].unicode());
        if (a != b)
            return a < b;
    }
    return line.size() < prefix.size();
}

bool FoldedStartsWith(QStringView line, QStringView prefix)
{
    if (line.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (Folded(line[i].unicode()) != Folded(prefix[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

bool KeyedLines::SortLines(QStringList &lines)
{
    // At close the list is the sorted file plus the day's few additions at its end: sort
    // only the unsorted tail and merge it in. The list is detached first: the tail's
    // position must point into the buffer that is then sorted.
    lines.detach();
    const auto tail = std::is_sorted_until(lines.cbegin(), lines.cend(), SortsBefore);
    if (tail == lines.cend())
        return false;
    const auto split = lines.begin() + (tail - lines.cbegin());
    std::sort(split, lines.end(), SortsBefore);
    std::inplace_merge(lines.begin(), split, lines.end(), SortsBefore);
    return true;
}

void KeyedLines::Prepared::Resize(qsizetype lines)
{
    // Not filled with zeros first: each part is written once, on the thread that notes it.
    m_lines = lines;
    m_groupStarts = 0;
    m_keys = std::make_unique_for_overwrite<quint64[]>(size_t(lines));
    m_afterPrevious = std::make_unique_for_overwrite<quint8[]>(size_t(lines));
}

void KeyedLines::Prepared::Note(qsizetype first, const QString *lines, qsizetype count)
{
    qsizetype groupStarts = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const quint64 key = KeyCodeOf(lines[i]);
        m_keys[size_t(first + i)] = key;
        m_afterPrevious[size_t(first + i)]
            = i == 0 ? kUnknown : quint8(!SortsBefore(lines[i], lines[i - 1]));
        groupStarts += i == 0 || !KeyTable::SameGroup(key, m_keys[size_t(first + i - 1)]);
    }
    m_groupStarts += groupStarts;
}

void KeyedLines::Rebuild(const Prepared *prepared)
{
    m_index.Clear();
    m_otherKeys.clear();
    // A file out of order could claim a group for every line; what it really needs is
    // reserved as it grows.
    if (prepared)
        m_index.Reserve(std::min(prepared->m_groupStarts.load(), m_lines.size() / 4));
    m_sortedPrefix = m_lines.isEmpty() ? 0 : 1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        AddToIndex(i, prepared ? prepared->m_keys[size_t(i)] : KeyCodeOf(m_lines.at(i)));
        if (m_sortedPrefix != i)
            continue;
        const quint8 known = prepared ? prepared->m_afterPrevious[size_t(i)] : kUnknown;
        if (known == kUnknown ? !SortsBefore(m_lines.at(i), m_lines.at(i - 1)) : known == 1)
            ++m_sortedPrefix;
    }
}

quint64 KeyedLines::KeyCodeOf(QStringView line)
{
    const QStringView key = KeyOf(line);
    if (key.isNull())
        return kNoKey;
    return PackKey(key).value_or(kOtherKey);
}

const KeySlot *KeyedLines::SlotOfKey(QStringView key) const
{
    if (const std::optional<quint64> packed = PackKey(key))
        return m_index.Find(*packed);
    const auto it = m_otherKeys.constFind(key.toString());
    return it == m_otherKeys.cend() ? nullptr : &*it;
}

KeySlot *KeyedLines::SlotOfKey(QStringView key)
{
    return const_cast<KeySlot *>(std::as_const(*this).SlotOfKey(key));
}

void KeyedLines::AddToIndex(qsizetype index, quint64 keyCode)
{
    if (keyCode == kNoKey)
        return;
    KeySlot &slot = keyCode != kOtherKey ? m_index.FindOrInsert(keyCode)
                                         : m_otherKeys[KeyOf(m_lines.at(index)).toString()];
    if (slot.Count++ == 0 || index < slot.First)
        slot.First = qint32(index);
}

// Called with the line no longer at `index` in its old form: after Replace the position
// holds the new line, after RemoveAt the later lines have moved up.
void KeyedLines::RemoveFromIndex(QStringView key, qsizetype index)
{
    KeySlot *slot = key.isNull() ? nullptr : SlotOfKey(key);
    if (!slot)
        return;
    if (--slot->Count == 0) {
        if (!PackKey(key))
            m_otherKeys.remove(key.toString());
        return;
    }
    if (slot->First == index)
        slot->First = qint32(NextWithKey(key, index));
}

qsizetype KeyedLines::NextWithKey(QStringView key, qsizetype from) const
{
    for (qsizetype i = from; i < m_lines.size(); ++i) {
        const QStringView other = KeyOf(m_lines.at(i));
        if (!other.isNull() && other == key)
            return i;
    }
    return -1; // not reached while the counts are right
}

// After the line at `index` was appended or replaced: the sorted beginning grows by an
// appended line that sorts last, and ends before a replaced line that breaks its order.
void KeyedLines::KeepSortedPrefixAfterChangeAt(qsizetype index)
{
    const QString &line = m_lines.at(index);
    const bool afterPrevious = index == 0 || !SortsBefore(line, m_lines.at(index - 1));
    if (index == m_sortedPrefix) {
        if (afterPrevious)
            ++m_sortedPrefix;
    } else if (index < m_sortedPrefix) {
        const bool beforeNext
            = index + 1 >= m_sortedPrefix || !SortsBefore(m_lines.at(index + 1), line);
        if (!afterPrevious || !beforeNext)
            m_sortedPrefix = index;
    }
}

QStringList KeyedLines::LinesStartingWith(QStringView prefix) const
{
    QStringList found;
    const auto sortedEnd = m_lines.cbegin() + m_sortedPrefix;
    // In Sort's order the lines whose folded text begins with the folded prefix follow
    // each other, right after every line that sorts before the prefix.
    auto it = std::partition_point(m_lines.cbegin(), sortedEnd, [prefix](const QString &line) {
        return FoldedBeforePrefix(line, prefix);
    });
    for (; it != sortedEnd && FoldedStartsWith(*it, prefix); ++it) {
        if (it->startsWith(prefix))
            found.append(*it);
    }
    for (it = sortedEnd; it != m_lines.cend(); ++it) {
        if (it->startsWith(prefix))
            found.append(*it);
    }
    return found;
}
