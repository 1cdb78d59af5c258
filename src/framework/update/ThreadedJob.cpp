/*
 * Producers append to one list under the lock while the worker, after swapping the lists in
 * `WaitForTasks`, runs the other without it, so a long task does not hold up a push.
 */
#include "framework/update/ThreadedJob.h"

#include "framework/core/Invokers.h"

namespace qv {

ThreadedJob::ThreadedJob() {
    StartThread();
}

ThreadedJob::~ThreadedJob() {
    AbortThread();
    m_thread.join();
}

void ThreadedJob::PushTask(std::shared_ptr<Task> task) {
    {
        const std::lock_guard lock(m_Handle);
        m_tasks[m_iWriteIndex].push_back(std::move(task));
    }
    m_autoEvent.notify_one();
}

bool ThreadedJob::IsDone() const {
    const std::lock_guard lock(m_Handle);
    return m_IsDone;
}

void ThreadedJob::SetIsDone(bool done) {
    const std::lock_guard lock(m_Handle);
    m_IsDone = done;
}

void ThreadedJob::AbortThread() {
    {
        // The flag is atomic but still set under the lock: otherwise the notification could fall
        // between the worker's check and its sleep and be lost.
        const std::lock_guard lock(m_Handle);
        m_aborted = true;
    }
    m_autoEvent.notify_one();
}

void ThreadedJob::StartThread() {
    m_thread = std::thread([this] { Run(); });
}

void ThreadedJob::Run() {
    const auto work = [this] {
        while (WaitForTasks())
            ThreadFunction();
    };
    Swallow(work, [this](const std::exception* error) {
        Fenwix::LogCaught("ThreadedJob: ", error);
        SetIsDone(true);
    });
}

/// Takes over the list that the producers filled. Answers false when the worker is to end.
bool ThreadedJob::WaitForTasks() {
    std::unique_lock lock(m_Handle);
    m_autoEvent.wait(lock, [this] { return m_aborted || !m_tasks[m_iWriteIndex].empty(); });
    m_iWriteIndex = 1 - m_iWriteIndex;
    return !m_aborted;
}

void ThreadedJob::ThreadFunction() {
    // Needs no lock, because only the worker changes the index.
    auto& tasks = m_tasks[1 - m_iWriteIndex];
    for (const std::shared_ptr<Task>& task : tasks)
        if (!m_aborted && task->m_iNeedProcess == 1)
            task->m_proc();
    // The next swap hands this list to the producers, so it must be empty by then.
    tasks.clear();
}

} // namespace qv
