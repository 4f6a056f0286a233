/*
 * Maps packed keys to slots in two steps: the upper bits of a key find its group through a
 * linearly probed hash table, and the low five bits pick the slot inside it. Insertion makes room
 * before it looks for a free entry, so a probe ends at a match or a free entry. Rehashing moves
 * only the small entries; the groups keep their numbers.
 */
#include "KeyTable.h"

#include <algorithm>
#include <bit>
#include <utility>

void KeyTable::Clear()
{
    m_entries = {};
    m_shift = 64;
    m_groups = {};
}

void KeyTable::Reserve(qsizetype groups)
{
    m_groups.reserve(size_t(groups));
    if (size_t(groups) * 2 > m_entries.size())
        Rehash(std::bit_ceil(size_t(groups) * 2));
}

// Fibonacci hashing: neighbouring groups differ in their last bits only, and the
// multiplication carries that into the top bits the entry is taken from.
size_t KeyTable::Home(quint64 base) const
{
    return size_t((base * 0x9E3779B97F4A7C15ull) >> m_shift);
}

qint32 KeyTable::GroupOf(quint64 base) const
{
    // With no group yet the shift may still be 64, which is undefined for a 64-bit value, so Home
    // must not be reached.
    if (m_groups.empty())
        return 0;
    const size_t mask = m_entries.size() - 1;
    for (size_t i = Home(base);; i = (i + 1) & mask) {
        const Entry &entry = m_entries[i];
        if (entry.Group == 0 || entry.Base == base)
            return entry.Group;
    }
}

const KeySlot *KeyTable::Find(quint64 key) const
{
    const qint32 group = GroupOf(key >> kGroupBits);
    if (group == 0)
        return nullptr;
    const KeySlot &slot = m_groups[group - 1][key & ((1 << kGroupBits) - 1)];
    // The group may exist only because of a neighbouring key.
    return slot.Count != 0 ? &slot : nullptr;
}

KeySlot *KeyTable::Find(quint64 key)
{
    return const_cast<KeySlot *>(std::as_const(*this).Find(key));
}

KeySlot &KeyTable::FindOrInsert(quint64 key)
{
    const quint64 base = key >> kGroupBits;
    const size_t index = key & ((1 << kGroupBits) - 1);
    qint32 group = GroupOf(base);
    if (group == 0) {
        // With 8 groups in 16 entries, a ninth needs 18, so the table doubles to 32.
        if ((m_groups.size() + 1) * 2 > m_entries.size())
            Grow();
        m_groups.emplace_back();
        group = qint32(m_groups.size());
        const size_t mask = m_entries.size() - 1;
        size_t i = Home(base);
        while (m_entries[i].Group != 0)
            i = (i + 1) & mask;
        m_entries[i] = Entry { base, group };
    }
    return m_groups[group - 1][index];
}

void KeyTable::Grow()
{
    Rehash(std::max<size_t>(16, m_entries.size() * 2));
}

void KeyTable::Rehash(size_t capacity)
{
    const std::vector<Entry> old = std::exchange(m_entries, std::vector<Entry>(capacity));
    // A capacity of 16 gives a shift of 60, so Home returns 0 to 15.
    m_shift = 64 - std::countr_zero(capacity);
    const size_t mask = capacity - 1;
    for (const Entry &entry : old) {
        if (entry.Group == 0)
            continue;
        // Each base occurs once in the old table, so no comparison is needed here.
        size_t i = Home(entry.Base);
        while (m_entries[i].Group != 0)
            i = (i + 1) & mask;
        m_entries[i] = entry;
    }
}
