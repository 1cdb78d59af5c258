#pragma once

#include "platform/core/BlockPool.h"
#include "platform/core/Reusable.h"
#include "platform/core/SmallFunction.h"
#include "platform/scene/Component.h"

#include <optional>

namespace platform {

/// The routines and delayed calls of all components, run in the order they were started. Internal to the scene.
class Scheduler {
public:
    /// The points of a frame at which tasks run.
    enum class Turn { Frame, FixedStep, EndOfFrame };

    TaskId Start(Component& owner, Routine routine);
    TaskId Schedule(Component& owner, float delay, float period, SmallFunction<> call);
    void Cancel(TaskId id);
    void StopRoutines(const Component& owner);
    void CancelCalls(const Component& owner);
    bool IsPending(TaskId id) const;

    void Run(Turn turn);
    /// Frees what has ended, and what belongs to a component that retired since the last sweep if `ownersRetired`.
    /// Never called while a task runs, so a task can safely stop itself.
    void Sweep(bool ownersRetired);

private:
    /// What Run reads of every task, kept in a list of its own beside the tasks: the walk over all of them then reads a
    /// few cache lines instead of one task each.
    struct Timing {
        double due = 0;
        int waitingSinceFrame = 0;
        Wait::Kind waitsFor = Wait::Kind::GameTime;
        bool ended = false;

        void Await(Wait wait);
        bool IsDue(Turn turn, int frame, double gameTime) const;
    };
    struct Task {
        TaskId id;
        Component* owner;
        std::optional<Routine> routine;
        SmallFunction<> call;
        float period = 0;
    };

    /// Its index.
    std::size_t Add(Component& owner);
    void MakeSpareTasks();
    /// Its index, or none.
    std::optional<std::size_t> Find(TaskId id) const;
    void Resume(std::size_t index);
    void Call(std::size_t index);

    // The tasks and the lists come from the block lists, so that a new peak of live tasks takes storage that other
    // lists have given back.
    template <class T>
    using List = std::vector<T, PoolAllocator<T>>;

    List<Pooled<Task>> m_tasks;
    /// The timing of each task, in the same order.
    List<Timing> m_timings;
    /// Kept for the next sweep; a sweep that a sweep sets off borrows another.
    Reusable<List<Pooled<Task>>> m_ended;
    /// Ended tasks, emptied, for Add to reuse.
    List<Pooled<Task>> m_free;
    std::uint64_t m_lastId = 0;
};

} // namespace platform
