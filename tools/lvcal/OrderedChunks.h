// Work on a long run of items spread over threads, with the results read back in order:
// workers compute chunks of consecutive items while the caller's thread takes finished
// chunks one after the other, so output can be written as it becomes ready.
#pragma once

#include <QByteArray>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class OrderedChunks
{
public:
    // Starts the workers on compute(0) … compute(count - 1), chunkSize items a chunk; compute
    // must be safe to call from several threads at once.
    OrderedChunks(qsizetype count, qsizetype chunkSize,
                  std::function<QByteArray(qsizetype)> compute);
    // Stops the workers once their current chunk is done.
    ~OrderedChunks();
    OrderedChunks(const OrderedChunks &) = delete;
    OrderedChunks &operator=(const OrderedChunks &) = delete;

    qsizetype ChunkCount() const { return m_chunkCount; }

    // The results of chunk number `chunk`, one per item, once they are ready. Chunks are
    // taken in order, each once.
    std::vector<QByteArray> Take(qsizetype chunk);

private:
    void Work();

    const qsizetype m_count;
    const qsizetype m_chunkSize;
    const qsizetype m_chunkCount;
    // How far the workers may run ahead of Take, in chunks: enough to keep them all busy,
    // few enough that a range of centuries is not held in memory at once.
    const qsizetype m_window;
    const std::function<QByteArray(qsizetype)> m_compute;

    std::mutex m_mutex;
    // Apart, so that a hand-over wakes only who can go on: the reader when a chunk is done,
    // one worker when a chunk is taken (room for one more), all when stopping.
    std::condition_variable m_chunkDone;
    std::condition_variable m_roomFreed;
    qsizetype m_nextToCompute = 0;
    qsizetype m_nextToTake = 0;
    bool m_stopping = false;
    std::vector<std::vector<QByteArray>> m_results; // by chunk, filled when done
    std::vector<bool> m_done;
    std::vector<std::thread> m_workers;
};
