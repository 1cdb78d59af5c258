#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

/// A unit of work for a `ThreadedJob`. Set `m_proc`, store 1 in `m_iNeedProcess` and push it; store 0 to cancel it
/// unless it has started. `m_proc` must not hold the task by a shared pointer, or neither is ever freed.
class Task {
public:
    virtual ~Task() = default;

    std::atomic<int> m_iNeedProcess = 0;
    std::function<void()> m_proc;
    /// For the requester's own data; the worker never takes it.
    std::mutex m_locker;
};

/// A worker thread that runs tasks one at a time in the order they were pushed. A task that throws is logged and
/// ends the worker. The destructor waits for the running task and drops the others.
class ThreadedJob {
public:
    ThreadedJob();
    ThreadedJob(const ThreadedJob&) = delete;
    ThreadedJob& operator=(const ThreadedJob&) = delete;
    ~ThreadedJob();

    /// Any thread; never waits for a task.
    void PushTask(std::shared_ptr<Task> task);

    /// True once a task has thrown.
    bool IsDone() const;
    void SetIsDone(bool done);

    /// Ends the worker as soon as the task it is in returns. Any thread.
    void AbortThread();

private:
    void StartThread();
    void Run();
    bool WaitForTasks();
    void ThreadFunction();

    mutable std::mutex m_Handle;
    std::condition_variable m_autoEvent;
    /// Producers append to the list at `m_iWriteIndex` under the lock; the other one is the worker's alone.
    std::array<std::vector<std::shared_ptr<Task>>, 2> m_tasks;
    std::size_t m_iWriteIndex = 0;
    bool m_IsDone = false;
    std::atomic<bool> m_aborted = false;
    std::thread m_thread;
};

} // namespace qv
