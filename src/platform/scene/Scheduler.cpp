#include "platform/scene/Scheduler.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

namespace {

// Delays are floats: without this, 0.1 s would not have passed after five frames of 0.02 s.
constexpr double kTolerance = 1e-6;

} // namespace

void Scheduler::Task::Await(Wait wait) {
    waitsFor = wait.kind;
    due = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Precise());
    waitingSinceFrame = Time::Frame();
}

bool Scheduler::Task::IsDue(Turn turn, int frame, double gameTime) const {
    if (waitsFor == Wait::Kind::FixedStep)
        return turn == Turn::FixedStep;
    if (waitsFor == Wait::Kind::EndOfFrame)
        return turn == Turn::EndOfFrame;
    if (turn != Turn::Frame || waitingSinceFrame == frame)
        return false;
    return (waitsFor == Wait::Kind::RealTime ? Time::Real() : gameTime) + kTolerance >= due;
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
    Task& task = Add(owner);
    task.routine.emplace(std::move(routine));
    Resume(task);
    return task.id;
}

TaskId Scheduler::Schedule(Component& owner, float delay, float period, SmallFunction<> call) {
    Task& task = Add(owner);
    task.call = std::move(call);
    task.period = period;
    task.Await(Wait::Seconds(delay));
    return task.id;
}

void Scheduler::Cancel(TaskId id) {
    if (Task* task = Find(id))
        task->ended = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& task : m_tasks)
        task->ended |= task->owner == &owner && task->routine;
}

void Scheduler::CancelCalls(const Component& owner) {
    for (const auto& task : m_tasks)
        task->ended |= task->owner == &owner && !task->routine;
}

bool Scheduler::IsPending(TaskId id) const {
    const Task* task = Find(id);
    return task && !task->ended;
}

void Scheduler::Run(Turn turn) {
    // Neither moves on within a frame.
    const int frame = Time::Frame();
    const double gameTime = Time::Precise();
    for (std::size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        Task& task = *m_tasks[i];
        if (task.ended || !task.IsDue(turn, frame, gameTime))
            continue;
        if (task.routine)
            Resume(task);
        else
            Call(task);
    }
}

void Scheduler::Sweep() {
    // Set aside first: destroying a routine runs its locals' destructors, which may come back here.
    if (std::ranges::none_of(m_tasks, [](const auto& task) { return task->ended || task->owner->m_retired; }))
        return;
    Reusable<std::vector<std::unique_ptr<Task>>>::Loan ended = m_ended.Borrow();
    for (auto& task : m_tasks)
        if (task->ended || task->owner->m_retired)
            ended->push_back(std::move(task));
    std::erase(m_tasks, nullptr);
    for (std::unique_ptr<Task>& task : *ended) {
        task->routine.reset();
        task->call = nullptr;
        m_free.push_back(std::move(task));
    }
    ended->clear();
}

Scheduler::Task& Scheduler::Add(Component& owner) {
    if (m_free.empty())
        return *m_tasks.emplace_back(std::make_unique<Task>(Task{TaskId(++m_lastId), &owner}));
    // Its routine and call were emptied by the sweep that ended it.
    Task& task = *m_tasks.emplace_back(std::move(m_free.back()));
    m_free.pop_back();
    task.id = TaskId(++m_lastId);
    task.owner = &owner;
    task.period = 0;
    task.waitsFor = Wait::Kind::GameTime;
    task.due = 0;
    task.waitingSinceFrame = 0;
    task.ended = false;
    return task;
}

Scheduler::Task* Scheduler::Find(TaskId id) const {
    const auto found = std::ranges::lower_bound(m_tasks, id, {}, [](const auto& task) { return task->id; });
    return found != m_tasks.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Resume(Task& task) {
    bool goesOn = false;
    Guarded([&] {
        task.routine->Resume();
        goesOn = !task.routine->IsDone();
    });
    if (goesOn)
        task.Await(task.routine->Awaited());
    else
        task.ended = true;
}

void Scheduler::Call(Task& task) {
    // A repeating call keeps its rhythm, but does not make up for periods that a long frame swallowed.
    task.ended = task.period <= 0;
    task.due = std::max(task.due + task.period, Time::Precise());
    Guarded(task.call);
}

} // namespace platform
