#pragma once

#include "framework/core/ActionHolder.h"
#include "platform/scene/Routine.h"

#include <functional>
#include <memory>

namespace platform {
class Component;
}

namespace qv::Fenwix {

struct ScheduledRoutine;
using RoutineHandle = std::shared_ptr<ScheduledRoutine>;

/// The framework's scheduler. `FenwixBehaviour` steps it once per frame; without one, nothing here runs.
/// Main thread only, unless an operation says otherwise.
class TimeController {
public:
    /// Runs `callback` at the first step after `delay` seconds of real time. An empty callback gives no holder.
    static std::shared_ptr<ActionHolder> AddCallback(float delay, Callback<> callback);
    static void RemoveCallback(const std::shared_ptr<ActionHolder>& holder);

    /// Calls `action` at once with a completion callback. Whichever comes first, the completion or the end of
    /// `timeout`, raises its own one of `onDone` and `onTimeout`.
    static void CallWithTimeout(const std::function<void(Callback<>)>& action, float timeout, Callback<> onDone,
                                Callback<> onTimeout);

    /// Runs `callback` on the main thread at the next step. Any thread.
    static void CallFromMainThread(Callback<> callback);
    template <class T>
    static void CallFromMainThread(std::type_identity_t<Callback<T>> callback, T param) {
        QueueForMainThread(std::make_shared<ActionHolderWParam<T>>(std::move(callback), std::move(param)));
    }

    /// Runs `job` on a pool thread and hands its result to `callback` on the main thread. A job that throws is logged
    /// and has no result. Any thread.
    template <class T>
    static void RunInThreadPool(std::function<T()> job, Callback<T> callback) {
        if (job)
            QueueJob(
                [job = std::move(job), callback = std::move(callback)] { CallFromMainThread<T>(callback, job()); });
    }

    /// Starts `routine` at the next step, on an object that survives scene loads.
    static RoutineHandle RunCoroutine(Routine routine);
    /// Stops the routine at the next step; harmless when it has ended.
    static void RemoveCoroutine(const RoutineHandle& routine);

    /// Raised at the end of every step.
    static Signal<>& onUpdate();
    static Signal<>& onApplicationQuit();

    /// One step; routines run on `owner`.
    static void Update(Component& owner);
    static void Quit();

private:
    static void QueueForMainThread(std::shared_ptr<ActionHolder> holder);
    static void QueueJob(std::function<void()> job);
};

} // namespace qv::Fenwix
