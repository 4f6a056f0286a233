// Where the lines of each packed line key are. Keys that differ only in their lowest five
// bits (neighbouring days of one month in one category) share a group of 32 slots, so a
// week or a month of lookups reads a few adjacent cache lines; the groups are found
// through an open-addressing table of small flat entries, with no pointer chase.
#pragma once

#include "HugePages.h"

#include <QtGlobal>

#include <array>
#include <vector>

struct KeySlot
{
    qint32 First = 0; // position of the first line with the key
    qint32 Count = 0; // lines with the key; 0: the key has no line
};

class KeyTable
{
public:
    void Clear();
    // Room for this many groups of keys (keys alike but for their lowest five bits), so
    // that a large build does not move the groups again and again as it grows.
    void Reserve(qsizetype groups);

    // Whether two keys are in one group, which Reserve counts.
    static constexpr bool SameGroup(quint64 a, quint64 b)
    {
        return (a >> kGroupBits) == (b >> kGroupBits);
    }

    // The key's slot; null when no line has the key.
    const KeySlot *Find(quint64 key) const;
    KeySlot *Find(quint64 key);
    // The key's slot, with Count 0 when no line had it. Valid until the next insertion.
    KeySlot &FindOrInsert(quint64 key);

    // Every slot of a key with lines, in no particular order.
    template<typename Visit> void ForEach(Visit visit)
    {
        for (Group &group : m_groups) {
            for (KeySlot &slot : group) {
                if (slot.Count != 0)
                    visit(slot);
            }
        }
    }

private:
    static constexpr int kGroupBits = 5;
    using Group = std::array<KeySlot, 1 << kGroupBits>;
    struct Entry
    {
        quint64 Base; // the key without its lowest bits
        qint32 Group; // index into m_groups plus one; 0 marks a free entry
    };

    size_t Home(quint64 base) const;
    qint32 GroupOf(quint64 base) const;
    void Grow();
    void Rehash(size_t capacity);

    std::vector<Entry> m_entries; // a power of two in size, at most half full
    int m_shift = 64;
    // A group stays when its keys lose their lines: the next edit may well bring them back,
    // and a rebuild of the list starts afresh. Huge pages for a large file's groups, which
    // its build writes all at once.
    std::vector<Group, HugePages::Allocator<Group>> m_groups;
};
