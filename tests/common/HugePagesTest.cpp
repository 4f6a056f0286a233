/*
 * Tests the size rounding for huge pages and the allocator built on it. Rounding is checked with
 * plain numbers; the allocator is checked through a vector, for the address it returns and for
 * values surviving a move to another allocation.
 */
#include "HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

constexpr qsizetype kMiB = 1024 * 1024;

TEST(HugePagesTest, RoundsUpOnlyWhereLittleIsAdded)
{
    // A size 400 KiB short of 2 MiB is rounded up, but 1 MiB would double and 2 MiB + 1 would
    // nearly double, so both stay as they are.
    const struct
    {
        qsizetype Size;
        qsizetype Rounded;
    } cases[] = {
        { 0, 0 },
        { 1000, 1000 }, // far below a huge page
        { 1 * kMiB, 1 * kMiB },
        { 2 * kMiB - 400 * 1024, 2 * kMiB },
        { 2 * kMiB, 2 * kMiB },
        { 2 * kMiB + 1, 2 * kMiB + 1 },
        { 4 * kMiB - 1, 4 * kMiB },
    };
    for (const auto &c : cases)
        EXPECT_EQ(HugePages::RoundedSize(c.Size), c.Rounded) << c.Size;
}

TEST(HugePagesTest, LargeArraysStartOnAHugePageAndHoldTheirValues)
{
    for (const qsizetype bytes : { 64 * qsizetype(1024), 2 * kMiB - 100 * 1024, 5 * kMiB }) {
        std::vector<int, HugePages::Allocator<int>> values;
        values.reserve(size_t(bytes) / sizeof(int));
        // Alignment is expected only once the rounded size reaches a huge page; the 64 KiB case
        // skips this check.
        if (HugePages::RoundedSize(bytes) >= HugePages::kBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(values.data()) % HugePages::kBytes, 0u);
        }
        // Filling the whole capacity forces the next push_back to reallocate.
        values.resize(values.capacity());
        std::iota(values.begin(), values.end(), 0);
        // Grown past the reservation: moved into another allocation of either kind.
        values.push_back(-1);
        for (size_t i = 0; i + 1 < values.size(); ++i)
            ASSERT_EQ(values[i], int(i));
        EXPECT_EQ(values.back(), -1);
    }
}

} // namespace
