/*
 * Exercises a job queue that runs pushed tasks on a worker thread: order under several producers,
 * cancelling, a throwing task and shutdown. Tasks go in through one helper that hands the task
 * back, so a test can still cancel it. Latches hold the worker inside a task while the test
 * arranges what waits behind it.
 */
#include "framework/update/ThreadedJob.h"

#include "support/EngineTest.h"

#include <latch>

namespace qv {
namespace {

using ThreadedJobTest = EngineTest;

std::shared_ptr<Task> Push(ThreadedJob& job, std::function<void()> proc) {
    auto task = std::make_shared<Task>();
    task->m_iNeedProcess = 1;
    task->m_proc = std::move(proc);
    job.PushTask(task);
    return task;
}

TEST_F(ThreadedJobTest, TasksOfEachProducerRunOnceAndInOrder) {
    constexpr int kEach = 2000;
    // One counter per producer: a task scores only if it runs at its own turn, so a lost, repeated
    // or swapped task keeps the total below 4 * 2000 = 8000.
    std::array<int, 4> next{};
    std::atomic<int> inOrder = 0;
    ThreadedJob job;
    std::vector<std::jthread> producers;
    for (int& expected : next)
        producers.emplace_back([&job, &inOrder, counter = &expected] {
            for (int n = 0; n < kEach; ++n)
                Push(job, [&inOrder, counter, n] { inOrder += (*counter)++ == n; });
        });
    EXPECT_TRUE(WaitUntil([&] { return inOrder == 4 * kEach; }));
}

TEST_F(ThreadedJobTest, CancelledTaskIsSkippedAndAThrowingOneEndsTheWorker) {
    log.Expect("ThreadedJob: boom");
    std::string calls;
    std::latch gate(1);
    {
        ThreadedJob job;
        // The worker waits here until the queue is filled, so the flag below is cleared before
        // that task's turn comes.
        Push(job, [&] { gate.wait(); });
        Push(job, [&] { calls += "cancelled"; })->m_iNeedProcess = 0;
        Push(job, [&] { calls += "kept"; });
        Push(job, [] { throw std::runtime_error("boom"); });
        Push(job, [&] { calls += "after"; });
        gate.count_down();
        ASSERT_TRUE(WaitUntil([&] { return job.IsDone(); }));
        // A push after the worker has ended is accepted, but its task does not run.
        Push(job, [&] { calls += "later"; });
    }
    EXPECT_EQ(calls, "kept");
    EXPECT_EQ(log.Errors(), "ThreadedJob: boom\n");
}

TEST_F(ThreadedJobTest, EndingWaitsForTheRunningTaskAndDropsTheOthers) {
    std::string calls;
    std::latch started(1);
    std::latch gate(1);
    {
        ThreadedJob job;
        Push(job, [&] {
            started.count_down();
            gate.wait();
            calls += "running";
        });
        Push(job, [&] { calls += "waiting"; });
        started.wait();
        // Ending is requested while the first task is still held. The job's destructor must then
        // let that task finish, or "running" would be missing.
        job.AbortThread();
        gate.count_down();
    }
    EXPECT_EQ(calls, "running");
}

} // namespace
} // namespace qv
