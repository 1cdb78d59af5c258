/*
 * Runs queued jobs on up to four threads that share one mutex-guarded queue. Queue adds a job and
 * wakes a worker, Work takes jobs one at a time and runs them unlocked, and Stop ends and joins
 * the workers.
 */
#include "framework/core/ThreadPool.h"

#include <system_error>

namespace qv::Fenwix {

bool ThreadPool::Queue(std::function<void()> job) {
    const std::lock_guard lock(m_mutex);
    if (m_stopping)
        return false;
    // A woken thread counts as idle until it holds the lock again, so idle threads are weighed
    // against waiting jobs: with one of each, 1 <= 1 starts another.
    if (m_idleThreads <= m_jobs.size() && m_threads.size() < kMaxThreads) {
        try {
            m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error&) {
            if (m_threads.empty())
                return false;
        }
    }
    m_jobs.push_back(std::move(job));
    m_wake.notify_one();
    return true;
}

void ThreadPool::Stop() {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    lock.unlock();
    m_wake.notify_all();
    // Joined without the lock, because the workers need the mutex to see the flag.
    for (std::thread& thread : m_threads)
        thread.join();

    lock.lock();
    m_threads.clear();
    m_jobs.clear();
    m_stopping = false;
}

void ThreadPool::Work() {
    while (true) {
        std::unique_lock lock(m_mutex);
        ++m_idleThreads;
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        --m_idleThreads;
        if (m_stopping)
            return;
        const std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace qv::Fenwix
