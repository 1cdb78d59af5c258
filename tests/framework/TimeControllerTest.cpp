/*
 * Checks the per-frame scheduler of the framework: delayed callbacks, the queue for the main
 * thread, routines, hooks and the thread pool. The fixture starts the framework in its
 * constructor, and the callbacks append short notes to one string, so the expected text shows both
 * the order and the frame in which things ran. Frames pass only when a test steps or waits, which
 * makes every delay countable. The last tests cross threads and restart the engine to see what
 * survives a quit.
 */
#include "framework/core/TimeController.h"

#include "FrameworkTest.h"
#include "platform/scene/Scenes.h"

#include <atomic>
#include <thread>

namespace qv::Fenwix {
namespace {

class TimeControllerTest : public FrameworkTest {
public:
    TimeControllerTest() { StartFramework(); }

    // Endless on purpose: it writes its name once per frame until somebody removes the routine.
    Routine Tick(std::string name) {
        while (true) {
            calls += name;
            co_await Wait::NextFrame();
        }
    }
};

// The hook writes a bar at the end of a frame, so four steps read as "aqr|", "nested|", "late|"
// and "|". A callback added from within a callback waits for the next frame, a throwing one does
// not stop those after it, and a null one in the queue is passed over.
TEST_F(TimeControllerTest, StepRunsDueCallbacksThenTheQueueThenRoutinesThenTheHook) {
    log.Expect("Exception in delayed callback: boom");
    TimeController::onUpdate().Add(Note("|"));
    // Although it is removed right after its start, the routine still writes its "r" once in the
    // first frame, but not again.
    TimeController::RemoveCoroutine(TimeController::RunCoroutine(Tick("r")));
    TimeController::CallFromMainThread(Note("q"));
    TimeController::CallFromMainThread(nullptr);
    TimeController::AddCallback(0.05f, Note("late"));
    TimeController::AddCallback(0, [this] { TimeController::AddCallback(0, Note("nested")); });
    TimeController::AddCallback(0, [] { throw std::runtime_error("boom"); });
    // A negative delay is due at once, just like zero.
    TimeController::AddCallback(-1, Note("a"));
    EXPECT_EQ(TimeController::AddCallback(0, nullptr), nullptr);

    Step(4);
    EXPECT_EQ(calls, "aqr|nested|late||");
    EXPECT_EQ(log.Errors(), "Exception in delayed callback: boom\n");
}

TEST_F(TimeControllerTest, RemovedCallbackNeverRuns) {
    std::shared_ptr<ActionHolder> victim;
    // The victim is captured by reference because it is created after its remover. Both are due in
    // the same frame, so the removal has to work on a callback whose turn is about to come.
    const auto remover = TimeController::AddCallback(0, [&] { TimeController::RemoveCallback(victim); });
    victim = TimeController::AddCallback(0, Note("victim"));
    TimeController::RemoveCallback(TimeController::AddCallback(0, Note("removed")));
    TimeController::AddCallback(0.03f, Note("kept"));
    Step();
    // Removing a callback that has already run, or null, must do no harm.
    TimeController::RemoveCallback(remover);
    TimeController::RemoveCallback(nullptr);
    Step();
    EXPECT_EQ(calls, "kept");
}

TEST_F(TimeControllerTest, DelaysRunOnRealTime) {
    TimeController::AddCallback(10, Note("due"));
    // One single frame of 11 s has to cover the whole delay of 10, so the real length of the frame
    // counts.
    Step(1, 11);
    EXPECT_EQ(calls, "due");
}

TEST_F(TimeControllerTest, FirstOfCompletionAndTimeoutWins) {
    // The limit is 1 s. Completing at 0.5 gives "done" and silences the timeout; completing at 1.5
    // comes after the timeout and is ignored.
    for (const auto& [completeAfter, expected] : {std::pair{0.5, "done"}, std::pair{1.5, "timeout"}}) {
        calls.clear();
        Callback<> complete;
        TimeController::CallWithTimeout([&](const Callback<>& given) { complete = given; }, 1, Note("done"),
                                        Note("timeout"));
        Advance(completeAfter);
        complete();
        Advance(1);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(TimeControllerTest, OnlyTheFirstBehaviourLivesOnAndQuitsOnce) {
    // The fixture has already started one behaviour, so this second one must be gone after a
    // frame.
    const Handle<FenwixBehaviour> second = StartFramework();
    TimeController::onUpdate().Add(Note("."));
    TimeController::onApplicationQuit().Add(Note("quit"));
    Step();
    EXPECT_FALSE(second);

    Scenes::Register("Next", [] {});
    Scenes::Load("Next");
    Step(2);
    RestartEngine();
    // Three dots for three frames, one before and two after the scene change: a second living
    // behaviour would have doubled them, and one lost with the scene would have cut them short.
    EXPECT_EQ(calls, "...quit");
}

TEST_F(TimeControllerTest, InvokersDifferInWhatTheyCatchAndReport) {
    log.Expect("Exception in callback: boom");
    using namespace GeneralExtensions;
    const Callback<int> throwing = [](int) { throw std::runtime_error("boom"); };
    EXPECT_THROW(Call(throwing, 1), std::runtime_error);
    SafeCall(throwing, 1);
    SafeCall(Callback<int>(), 1);
    SafeCallMethod(Callback<>());
    SafeCall(Callback<>());

    // Of the three empty callbacks passed above, just one leaves an entry, and that one does not
    // count as an error.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Errors(), "Exception in callback: boom\n");
    EXPECT_EQ(log.Entries()[1].message, "Null callback");
}

TEST_F(TimeControllerTest, ThreadsHandTheirResultsToTheMainThread) {
    log.Expect("Exception in callback: boom");
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    int sum = 0;
    // A call on any other thread adds 0, so work delivered to the wrong thread shows up as a sum
    // that never reaches its target.
    const Callback<int> add = [&](int value) { sum += std::this_thread::get_id() == mainThread ? value : 0; };

    std::vector<std::jthread> producers;
    for (int i = 0; i < kThreads; ++i)
        producers.emplace_back([&] {
            for (int n = 0; n < kEach; ++n) {
                TimeController::CallFromMainThread(add, 1);
                TimeController::RunInThreadPool<int>([] { return 10; }, add);
            }
        });
    TimeController::RunInThreadPool<int>([]() -> int { throw std::runtime_error("boom"); }, add);

    // Each round adds 1 through the queue and 10 through the pool: 4 * 200 * 11 = 8800. The
    // throwing job must add nothing.
    EXPECT_TRUE(WaitUntil([&] { return sum == kThreads * kEach * 11 && log.Contains("Exception in callback: boom"); }));
}

TEST_F(TimeControllerTest, QuitJoinsThePoolAndLeavesNothingToTheNextRun) {
    std::atomic<bool> started = false;
    std::atomic<bool> released = false;
    bool finished = false;
    const auto job = [&] {
        started = true;
        while (!released)
            std::this_thread::yield();
        return finished = true;
    };
    TimeController::RunInThreadPool<bool>(job, [this](bool) { calls += "stale"; });
    // The job spins until this handler runs during the quit; without it the join would never end.
    TimeController::onApplicationQuit().Add([&] { released = true; });
    ASSERT_TRUE(WaitUntil([&] { return started.load(); }));

    RestartEngine();
    // The flag is a plain bool, set by the pool's thread. It may be read here because the quit has
    // joined that thread.
    EXPECT_TRUE(finished);
    StartFramework();
    // The result of the old job would have been delivered in these frames if the queue had
    // outlived the quit.
    Step(2);
    EXPECT_EQ(calls, "");
}

} // namespace
} // namespace qv::Fenwix
