#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qv::Fenwix {

/// A few threads, started as they are needed, that take jobs from one queue. Jobs must not throw.
class ThreadPool {
public:
    ThreadPool() = default;
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool() { Stop(); }

    /// Any thread. Answers false while the pool is being stopped or when no thread can be had.
    bool Queue(std::function<void()> job);
    /// Waits for the running jobs and drops the others. The pool can be used again afterwards.
    void Stop();

private:
    static constexpr std::size_t kMaxThreads = 4;

    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idleThreads = 0;
    bool m_stopping = false;
};

} // namespace qv::Fenwix
