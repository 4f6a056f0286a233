/*
 * Computes chunks on worker threads and hands them out in order through Take. A worker claims the
 * next chunk number under m_mutex, computes without the lock, then stores the results and sets the
 * chunk's m_done flag. Take waits for that flag, moves the results out and advances m_nextToTake,
 * which lets the workers claim further chunks.
 */
#include "OrderedChunks.h"

#include <QThread>

#include <algorithm>
#include <utility>

// The chunk count rounds up: 300 items in chunks of 128 give (300 + 127) / 128 = 3. The threads
// start in the body, after the members they use are initialised.
OrderedChunks::OrderedChunks(qsizetype count, qsizetype chunkSize,
                             std::function<QByteArray(qsizetype)> compute)
    : m_count(count)
    , m_chunkSize(chunkSize)
    , m_chunkCount((count + chunkSize - 1) / chunkSize)
    , m_window(4 * std::max(1, QThread::idealThreadCount()))
    , m_compute(std::move(compute))
    , m_results(static_cast<size_t>(m_chunkCount))
    , m_done(static_cast<size_t>(m_chunkCount), false)
{
    const qsizetype workers
        = std::min<qsizetype>(std::max(1, QThread::idealThreadCount()), m_chunkCount);
    m_workers.reserve(static_cast<size_t>(workers));
    for (qsizetype i = 0; i < workers; ++i)
        m_workers.emplace_back(&OrderedChunks::Work, this);
}

OrderedChunks::~OrderedChunks()
{
    {
        // Set under the mutex, so a worker cannot miss the wake-up between testing its condition
        // and going to sleep.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_roomFreed.notify_all();
    for (std::thread &worker : m_workers)
        worker.join();
}

std::vector<QByteArray> OrderedChunks::Take(qsizetype chunk)
{
    std::unique_lock lock(m_mutex);
    const auto index = static_cast<size_t>(chunk);
    m_chunkDone.wait(lock, [&] { return m_done[index]; });
    std::vector<QByteArray> results = std::move(m_results[index]);
    m_nextToTake = chunk + 1;
    lock.unlock();
    m_roomFreed.notify_one();
    return results;
}

void OrderedChunks::Work()
{
    for (;;) {
        qsizetype chunk = 0;
        {
            std::unique_lock lock(m_mutex);
            m_roomFreed.wait(lock, [&] {
                return m_stopping || m_nextToCompute >= m_chunkCount
                    || m_nextToCompute < m_nextToTake + m_window;
            });
            if (m_stopping || m_nextToCompute >= m_chunkCount)
                return;
            chunk = m_nextToCompute++;
        }
        const qsizetype first = chunk * m_chunkSize;
        // The last chunk may be short: of 300 items, chunk 2 holds only 256 to 299.
        const qsizetype end = std::min(first + m_chunkSize, m_count);
        std::vector<QByteArray> results;
        results.reserve(static_cast<size_t>(end - first));
        for (qsizetype item = first; item < end; ++item)
            results.push_back(m_compute(item));
        {
            const std::lock_guard lock(m_mutex);
            m_results[static_cast<size_t>(chunk)] = std::move(results);
            m_done[static_cast<size_t>(chunk)] = true;
        }
        m_chunkDone.notify_one();
    }
}
