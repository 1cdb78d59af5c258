/*
 * Steps delayed callbacks, routines and the update signal on the main thread, and takes in work
 * from other threads. Update first collects what threads have pushed, then runs the due callbacks,
 * starts and stops routines, and raises onUpdate. Pool jobs hand their results back through the
 * locked queue, so the callbacks run in a step and not on a worker. The lists live in Schedule for
 * one run, the queue and the pool for the whole process.
 */
#include "framework/core/TimeController.h"

#include "framework/core/ThreadPool.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <atomic>

namespace qv::Fenwix {

// Shared by the caller and the scheduler. The routine is moved out when it starts; from then on
// the task is what identifies it.
struct ScheduledRoutine {
    explicit ScheduledRoutine(Routine waiting) : routine(std::move(waiting)) {}

    Routine routine;
    TaskId task = TaskId::None;
};

namespace {

using Holders = std::vector<std::shared_ptr<ActionHolder>>;

class MainThreadQueue {
public:
    void Push(std::shared_ptr<ActionHolder> holder) {
        const std::lock_guard lock(m_mutex);
        m_holders.push_back(std::move(holder));
        m_filled = true;
    }

    void MoveTo(Holders& target) {
        // Read without the lock, so a step with nothing pushed takes no mutex. A push that is just
        // missed here is collected at the next step.
        if (!m_filled)
            return;
        const std::lock_guard lock(m_mutex);
        std::ranges::move(m_holders, std::back_inserter(target));
        m_holders.clear();
        m_filled = false;
    }

private:
    std::mutex m_mutex;
    Holders m_holders;
    std::atomic<bool> m_filled = false;
};

/// What other threads touch. A RunLocal may only be made and reset on the main thread, so this lasts as long as the
/// process, and `Schedule` empties it at the end of each run.
struct SharedWithThreads {
    MainThreadQueue syncCallbacks;
    // Declared after the queue and so destroyed before it: the pool's destructor joins workers
    // that may still push.
    ThreadPool pool;
};

SharedWithThreads& Shared() {
    static SharedWithThreads shared;
    return shared;
}

struct Schedule {
    ~Schedule() {
        // The pool stops first, so none of its jobs can push once the queue is emptied. The
        // holders moved over are released with this object, without being called.
        Shared().pool.Stop();
        Shared().syncCallbacks.MoveTo(callbacks);
    }

    void RunDueCallbacks() {
        // By index and only up to the present end: callbacks add to the list, and empty its slots, as they run.
        for (std::size_t i = 0, count = callbacks.size(); i < count; ++i)
            if (callbacks[i] && callbacks[i]->IsReady())
                std::exchange(callbacks[i], nullptr)->Call();
        std::erase(callbacks, nullptr);
    }

    void StartAndStopRoutines(Component& owner) {
        // The index and the copied handle stay valid if starting a routine queues another one and
        // the vector reallocates.
        for (std::size_t i = 0; i < coroutinesToStart.size(); ++i) {
            const RoutineHandle started = coroutinesToStart[i];
            started->task = owner.StartRoutine(std::move(started->routine));
        }
        coroutinesToStart.clear();

        // Stopping comes after starting, so a routine added and removed between two steps has its
        // task by the time it is cancelled.
        for (const RoutineHandle& stopped : std::exchange(coroutinesToStop, {}))
            owner.Cancel(stopped->task);
    }

    Holders callbacks;
    std::vector<RoutineHandle> coroutinesToStart;
    std::vector<RoutineHandle> coroutinesToStop;
    Signal<> onUpdate;
    Signal<> onApplicationQuit;
};

RunLocal<Schedule> s_schedule;

} // namespace

std::shared_ptr<ActionHolder> TimeController::AddCallback(float delay, Callback<> callback) {
    if (!callback)
        return nullptr;
    const auto dueTime = static_cast<float>(Time::Real() + delay);
    return s_schedule->callbacks.emplace_back(std::make_shared<ActionHolder>(dueTime, std::move(callback)));
}

void TimeController::RemoveCallback(const std::shared_ptr<ActionHolder>& holder) {
    Holders& callbacks = s_schedule->callbacks;
    // The slot is emptied, not erased, because RunDueCallbacks may be walking the list by index;
    // it sweeps out empty slots afterwards.
    if (const auto found = std::ranges::find(callbacks, holder); found != callbacks.end())
        found->reset();
}

void TimeController::CallWithTimeout(const std::function<void(Callback<>)>& action, float timeout, Callback<> onDone,
                                     Callback<> onTimeout) {
    // Both callbacks share this flag, and the first to run sets it. With a timeout of 5 seconds
    // and a completion after 2, onDone runs; the timer still comes due at 5 but does nothing.
    const auto decided = std::make_shared<bool>(false);
    const auto ifFirst = [&decided](Callback<> outcome) -> Callback<> {
        return [decided, outcome = std::move(outcome)] {
            if (!std::exchange(*decided, true))
                outcome();
        };
    };
    AddCallback(timeout, ifFirst(std::move(onTimeout)));
    action(ifFirst(std::move(onDone)));
}

void TimeController::CallFromMainThread(Callback<> callback) {
    QueueForMainThread(std::make_shared<ActionHolder>(0.0f, std::move(callback)));
}

RoutineHandle TimeController::RunCoroutine(Routine routine) {
    if (routine.IsDone())
        return nullptr;
    return s_schedule->coroutinesToStart.emplace_back(std::make_shared<ScheduledRoutine>(std::move(routine)));
}

void TimeController::RemoveCoroutine(const RoutineHandle& routine) {
    // At the end of a run the schedule may be gone before the timers that used it.
    if (Schedule* schedule = s_schedule.Peek(); schedule && routine)
        schedule->coroutinesToStop.push_back(routine);
}

Signal<>& TimeController::onUpdate() {
    return s_schedule->onUpdate;
}

Signal<>& TimeController::onApplicationQuit() {
    return s_schedule->onApplicationQuit;
}

void TimeController::Update(Component& owner) {
    Schedule& schedule = *s_schedule;
    Shared().syncCallbacks.MoveTo(schedule.callbacks);
    schedule.RunDueCallbacks();
    schedule.StartAndStopRoutines(owner);
    schedule.onUpdate.Raise();
}

void TimeController::Quit() {
    GeneralExtensions::SafeCallMethod(onApplicationQuit());
    // Jobs may use what the scene owns, so they end before it does.
    Shared().pool.Stop();
}

void TimeController::QueueForMainThread(std::shared_ptr<ActionHolder> holder) {
    Shared().syncCallbacks.Push(std::move(holder));
}

void TimeController::QueueJob(std::function<void()> job) {
    // The guard is there because an exception that escapes a thread's function ends the process. A
    // job the pool refuses is only logged, and a result callback inside it never runs.
    if (!Shared().pool.Queue([guarded = Callback<>(std::move(job))] { GeneralExtensions::SafeCallMethod(guarded); }))
        Log::Error("Could not queue thread pool job");
}

} // namespace qv::Fenwix
