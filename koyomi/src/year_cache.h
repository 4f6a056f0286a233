// year_cache.h: results that depend on the year alone (lunisolar tables, term searches),
// kept so that the days of one year do not repeat hundreds of series evaluations. A cached
// value is exactly what a fresh computation gives; switching the cache off makes every call
// compute afresh (the benchmark compares both).
#pragma once

#include <array>
#include <cstddef>

namespace koyomi {

bool YearCacheEnabled();
void SetYearCacheEnabled(bool enabled);

// Direct-mapped by year: a calendar shows a few neighbouring years at a time, and a bounded
// table keeps a caller that walks through centuries from growing it.
template<typename Value, std::size_t Slots = 16> class YearCache
{
public:
    // The value stored for year, or nullptr when the cache is off or holds another year.
    const Value *Find(int year) const
    {
        if (!YearCacheEnabled())
            return nullptr;
        const Slot &slot = SlotOf(year);
        return slot.Filled && slot.Year == year ? &slot.Stored : nullptr;
    }

    void Store(int year, const Value &value)
    {
        if (!YearCacheEnabled())
            return;
        Slot &slot = SlotOf(year);
        slot = { true, year, value };
    }

    // The value kept for year to be filled in place: when the slot holds another year it is
    // first handed to reset. Nullptr when the cache is off.
    template<typename Reset> Value *Acquire(int year, Reset reset)
    {
        if (!YearCacheEnabled())
            return nullptr;
        Slot &slot = SlotOf(year);
        if (!slot.Filled || slot.Year != year) {
            reset(slot.Stored);
            slot.Filled = true;
            slot.Year = year;
        }
        return &slot.Stored;
    }

private:
    struct Slot
    {
        bool Filled;
        int Year;
        Value Stored;
    };

    const Slot &SlotOf(int year) const { return Table[Index(year)]; }
    Slot &SlotOf(int year) { return Table[Index(year)]; }
    static std::size_t Index(int year)
    {
        return static_cast<std::size_t>(static_cast<unsigned int>(year) % Slots);
    }

    std::array<Slot, Slots> Table {};
};

} // namespace koyomi
