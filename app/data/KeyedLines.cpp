#include "KeyedLines.h"

#include <algorithm>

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
    const auto it = m_index.constFind(key);
    return it == m_index.cend() ? -1 : it->First;
}

QString KeyedLines::ValueOf(const QString &key) const
{
    const qsizetype index = IndexOfKey(key);
    return index < 0 ? QString() : ValueOfLine(m_lines.at(index));
}

void KeyedLines::Assign(QStringList lines)
{
    m_index.clear(); // before the lines its keys point into go
    m_lines = std::move(lines);
    Rebuild();
}

void KeyedLines::Clear()
{
    m_index.clear();
    m_lines.clear();
}

void KeyedLines::Append(const QString &line)
{
    m_lines.append(line);
    AddToIndex(m_lines.size() - 1);
}

void KeyedLines::Append(const QStringList &lines)
{
    m_lines.reserve(m_lines.size() + lines.size());
    for (const QString &line : lines)
        Append(line);
}

void KeyedLines::Replace(qsizetype index, const QString &line)
{
    const QString old = m_lines.at(index); // keeps the old text alive until re-indexed
    m_lines[index] = line;
    const QStringView oldKey = KeyOf(old);
    const QStringView newKey = KeyOf(line);
    if (!oldKey.isNull() && !newKey.isNull() && oldKey == newKey) {
        const auto it = m_index.find(oldKey);
        if (it.key().data() == old.constData())
            Repoint(it, index);
        return;
    }
    RemoveFromIndex(old, index);
    AddToIndex(index);
}

void KeyedLines::RemoveAt(qsizetype index)
{
    const QString old = m_lines.takeAt(index);
    // Every later line moves up by one; the removed line's own key is settled after, so
    // that the search for its next holder sees the new positions.
    for (Slot &slot : m_index) {
        if (slot.First > index)
            --slot.First;
    }
    RemoveFromIndex(old, index);
}

void KeyedLines::RemoveIf(const std::function<bool(const QString &)> &predicate)
{
    if (std::none_of(m_lines.cbegin(), m_lines.cend(), predicate))
        return;
    m_index.clear();
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), predicate), m_lines.end());
    Rebuild();
}

void KeyedLines::Sort()
{
    if (SortLines(m_lines))
        Rebuild();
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

void KeyedLines::Rebuild()
{
    m_index.clear();
    m_index.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        AddToIndex(i);
}

void KeyedLines::AddToIndex(qsizetype index)
{
    const QStringView key = KeyOf(m_lines.at(index));
    if (key.isNull())
        return;
    const auto it = m_index.find(key);
    if (it == m_index.end()) {
        m_index.insert(key, Slot { index, 1 });
        return;
    }
    ++it->Count;
    it->First = std::min(it->First, index);
}

// Called with the line no longer at `index` in its old form: after Replace the position
// holds the new line, after RemoveAt the later lines have moved up.
void KeyedLines::RemoveFromIndex(const QString &line, qsizetype index)
{
    const QStringView key = KeyOf(line);
    if (key.isNull())
        return;
    const auto it = m_index.find(key);
    if (it == m_index.end())
        return;
    if (--it->Count == 0) {
        m_index.erase(it);
        return;
    }
    if (it->First == index)
        it->First = NextWithKey(key, index);
    if (it.key().data() == line.constData())
        Repoint(it, it->First);
}

// Moves a key's view into the line at `index`, which has the same key.
void KeyedLines::Repoint(Index::iterator it, qsizetype index)
{
    const Slot slot = *it;
    const qsizetype length = it.key().size();
    m_index.erase(it);
    m_index.insert(QStringView(m_lines.at(index)).left(length), slot);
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
