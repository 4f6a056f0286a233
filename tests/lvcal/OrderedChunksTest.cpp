#include "OrderedChunks.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

QByteArray Item(qsizetype i)
{
    return QByteArray::number(i);
}

// Takes every chunk in order and checks that each holds its own items.
void ExpectAllInOrder(OrderedChunks &chunks, qsizetype count, qsizetype chunkSize)
{
    qsizetype next = 0;
    for (qsizetype chunk = 0; chunk < chunks.ChunkCount(); ++chunk) {
        const std::vector<QByteArray> results = chunks.Take(chunk);
        ASSERT_EQ(qsizetype(results.size()), std::min(chunkSize, count - next)) << chunk;
        for (const QByteArray &result : results)
            ASSERT_EQ(result, Item(next++));
    }
    EXPECT_EQ(next, count);
}

TEST(OrderedChunks, ComeBackInOrderWhateverTheCount)
{
    struct Case
    {
        qsizetype count;
        qsizetype chunkSize;
    };
    for (const Case c : { Case { 1, 128 }, Case { 128, 128 }, Case { 129, 128 }, Case { 0, 4 },
                          Case { 1000, 3 } }) {
        OrderedChunks chunks(c.count, c.chunkSize, Item);
        EXPECT_EQ(chunks.ChunkCount(), (c.count + c.chunkSize - 1) / c.chunkSize);
        ExpectAllInOrder(chunks, c.count, c.chunkSize);
    }
}

// A slow reader: the workers run into their look-ahead limit again and again and must carry on
// each time a chunk is taken, never computing one chunk twice nor skipping one.
TEST(OrderedChunks, WorkersWaitForASlowReader)
{
    constexpr qsizetype kCount = 3000;
    std::atomic<int> computed = 0;
    OrderedChunks chunks(kCount, 2, [&](qsizetype i) {
        ++computed;
        return Item(i);
    });
    const qsizetype lookAhead = 4 * std::max(1, QThread::idealThreadCount());
    ASSERT_GT(chunks.ChunkCount(), 10 * lookAhead);
    qsizetype next = 0;
    for (qsizetype chunk = 0; chunk < chunks.ChunkCount(); ++chunk) {
        if (chunk % 100 == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // No further than the look-ahead past what was taken.
            EXPECT_LE(computed.load(), 2 * (chunk + lookAhead + 1)) << chunk;
        }
        for (const QByteArray &result : chunks.Take(chunk))
            ASSERT_EQ(result, Item(next++));
    }
    EXPECT_EQ(next, kCount);
    EXPECT_EQ(computed.load(), kCount);
}

// The reader may stop early (an output error): the workers must stop too.
TEST(OrderedChunks, StopsWhenTheReaderGivesUp)
{
    OrderedChunks chunks(100000, 4, Item);
    EXPECT_EQ(chunks.Take(0).front(), "0");
    EXPECT_EQ(chunks.Take(1).front(), "4");
}

} // namespace
