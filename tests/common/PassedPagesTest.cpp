// Pages of a file's bytes are given back only once every reader is done with them: a page
// given back early would be read as zeros, by the decoding or by the stamp's hash.
#include "PassedPages.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Report
{
    int Reader;
    qsizetype From;
    qsizetype To;
};

// Reader 0 passes the bytes from the start in parts, as the hash does; reader 1 in parts
// of pieces taken in any order, as the decoding threads do.
std::vector<Report> Reports(QRandomGenerator &random, qsizetype size, qsizetype page)
{
    const auto cutInParts
        = [&](int reader, qsizetype from, qsizetype to, std::vector<Report> &into) {
              while (from < to) {
                  const qsizetype end = std::min(to, from + 1 + random.bounded(int(2 * page)));
                  into.push_back({ reader, from, end });
                  from = end;
              }
          };
    std::vector<Report> hashed;
    cutInParts(0, 0, size, hashed);
    std::vector<std::vector<Report>> pieces(4);
    const qsizetype cuts[] = { 0, random.bounded(int(size)), random.bounded(int(size)),
                               random.bounded(int(size)), size };
    std::vector<qsizetype> sorted(std::begin(cuts), std::end(cuts));
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < pieces.size(); ++i)
        cutInParts(1, sorted[i], sorted[i + 1], pieces[i]);
    // Interleaved at random, each reader's own parts kept in order.
    std::vector<std::vector<Report>> queues = pieces;
    queues.push_back(hashed);
    std::vector<Report> all;
    for (;;) {
        std::vector<size_t> busy;
        for (size_t i = 0; i < queues.size(); ++i) {
            if (!queues[i].empty())
                busy.push_back(i);
        }
        if (busy.empty())
            return all;
        std::vector<Report> &queue = queues[busy[random.bounded(int(busy.size()))]];
        all.push_back(queue.front());
        queue.erase(queue.begin());
    }
}

} // namespace

TEST(PassedPagesTest, APageGoesOnlyWhenEveryReaderHasPassedAllOfIt)
{
    const qsizetype page = FileBuffer::PageSize();
    QRandomGenerator random(7);
    for (const qsizetype size : { page * 6 + 100, page * 5, page / 2, qsizetype(1) }) {
        for (int round = 0; round < 20; ++round) {
            FileBuffer buffer;
            ASSERT_TRUE(buffer.Resize(size));
            std::memset(buffer.Data(), 'x', size_t(size));
            PassedPages passedPages(buffer, 2);
            const qsizetype pages = (size + page - 1) / page;
            std::vector<std::vector<qsizetype>> passed(2, std::vector<qsizetype>(pages));
            for (const Report &report : Reports(random, size, page)) {
                passedPages.Passed(
                    report.Reader,
                    QByteArrayView(buffer.Data() + report.From, report.To - report.From));
                for (qsizetype at = report.From; at < report.To; ++at)
                    ++passed[report.Reader][at / page];
                for (qsizetype p = 0; p < pages; ++p) {
                    const qsizetype bytes = std::min(page, size - p * page);
                    const bool done = passed[0][p] == bytes && passed[1][p] == bytes;
                    const char *first = buffer.Data() + p * page;
#ifdef Q_OS_LINUX
                    // Private anonymous pages read as zeros once given back.
                    const bool kept
                        = std::all_of(first, first + bytes, [](char c) { return c == 'x'; });
                    ASSERT_EQ(kept, !done) << "size " << size << " page " << p;
#else
                    if (!done)
                        ASSERT_TRUE(
                            std::all_of(first, first + bytes, [](char c) { return c == 'x'; }));
#endif
                }
            }
        }
    }
}
