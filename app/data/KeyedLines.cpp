#include "KeyedLines.h"

#include <algorithm>

KeyedLines::KeyedLines(QStringList lines) : m_lines(std::move(lines))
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
    m_lines = std::move(lines);
    Rebuild();
}

void KeyedLines::Clear()
{
    m_lines.clear();
    m_index.clear();
}

void KeyedLines::Append(const QString &line)
{
    m_lines.append(line);
    AddToIndex(line, m_lines.size() - 1);
}

void KeyedLines::Append(const QStringList &lines)
{
    m_lines.reserve(m_lines.size() + lines.size());
    for (const QString &line : lines)
        Append(line);
}

void KeyedLines::Replace(qsizetype index, const QString &line)
{
    const QString old = m_lines.at(index);
    m_lines[index] = line;
    if (KeyOf(old) == KeyOf(line) && KeyOf(old).isNull() == KeyOf(line).isNull())
        return;
    RemoveFromIndex(old, index);
    AddToIndex(line, index);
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
    const auto removed = std::remove_if(m_lines.begin(), m_lines.end(), predicate);
    if (removed == m_lines.end())
        return;
    m_lines.erase(removed, m_lines.end());
    Rebuild();
}

void KeyedLines::Sort()
{
    SortLines(m_lines);
    Rebuild();
}

void KeyedLines::SortLines(QStringList &lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

void KeyedLines::Rebuild()
{
    m_index.clear();
    m_index.reserve(m_lines.size());
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        AddToIndex(m_lines.at(i), i);
}

void KeyedLines::AddToIndex(const QString &line, qsizetype index)
{
    const QStringView key = KeyOf(line);
    if (key.isNull())
        return;
    const auto it = m_index.find(key.toString());
    if (it == m_index.end()) {
        m_index.insert(key.toString(), Slot{index, 1});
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
    const auto it = m_index.find(key.toString());
    if (it == m_index.end())
        return;
    if (--it->Count == 0) {
        m_index.erase(it);
        return;
    }
    if (it->First == index)
        it->First = NextWithKey(key, index);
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
