#include "PassedPages.h"

#include <algorithm>
#include <utility>

PassedPages::PassedPages(FileBuffer &buffer, int readers)
    : m_buffer(buffer)
    , m_readers(readers)
    , m_page(FileBuffer::PageSize())
    , m_passed(size_t((buffer.Size() + m_page - 1) / m_page * readers))
{ }

void PassedPages::Passed(int reader, QByteArrayView part)
{
    if (part.isEmpty())
        return;
    const qsizetype from = part.data() - m_buffer.View().data();
    const qsizetype to = from + part.size();
    // Pages this report completes, in runs; given back after the lock, so that the other
    // readers need not wait for the system.
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    {
        const std::lock_guard lock(m_mutex);
        qsizetype runStart = -1;
        const auto endRun = [&](qsizetype end) {
            if (runStart >= 0)
                runs.emplace_back(runStart, end);
            runStart = -1;
        };
        qsizetype page = from / m_page;
        for (; page * m_page < to; ++page) {
            const qsizetype pageStart = page * m_page;
            const qsizetype pageEnd = std::min(pageStart + m_page, m_buffer.Size());
            qsizetype *counts = &m_passed[size_t(page * m_readers)];
            counts[reader] += std::min(to, pageEnd) - std::max(from, pageStart);
            const qsizetype whole = pageEnd - pageStart;
            if (std::all_of(counts, counts + m_readers,
                            [whole](qsizetype n) { return n == whole; })) {
                if (runStart < 0)
                    runStart = pageStart;
            } else {
                endRun(pageStart);
            }
        }
        // Up to the end of the last page touched: past the end of the bytes, the buffer's
        // last page is still its own.
        endRun(page * m_page);
    }
    for (const auto &[start, end] : runs)
        m_buffer.ReleasePages(start, end - start);
}
