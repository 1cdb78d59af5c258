#include "platform/scene/Scheduler.h"

#include "platform/core/Time.h"

#include <algorithm>

namespace platform {

namespace {

// Delays are floats: without this, 0.1 s would not have passed after five frames of 0.02 s.
constexpr double kTolerance = 1e-6;

} // namespace

void Scheduler::Timing::Await(Wait wait) {
    waitsFor = wait.kind;
    due = wait.seconds + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Precise());
    waitingSinceFrame = Time::Frame();
}

bool Scheduler::Timing::IsDue(Turn turn, int frame, double gameTime) const {
    if (waitsFor == Wait::Kind::FixedStep)
        return turn == Turn::FixedStep;
    if (waitsFor == Wait::Kind::EndOfFrame)
        return turn == Turn::EndOfFrame;
    if (turn != Turn::Frame || waitingSinceFrame == frame)
        return false;
    return (waitsFor == Wait::Kind::RealTime ? Time::Real() : gameTime) + kTolerance >= due;
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
    const std::size_t index = Add(owner);
    Task& task = *m_tasks[index];
    task.routine.emplace(std::move(routine));
    Resume(index);
    return task.id;
}

TaskId Scheduler::Schedule(Component& owner, float delay, float period, SmallFunction<> call) {
    const std::size_t index = Add(owner);
    Task& task = *m_tasks[index];
    task.call = std::move(call);
    task.period = period;
    m_timings[index].Await(Wait::Seconds(delay));
    return task.id;
}

void Scheduler::Cancel(TaskId id) {
    if (const std::optional<std::size_t> index = Find(id))
        m_timings[*index].ended = true;
}

void Scheduler::StopRoutines(const Component& owner) {
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        m_timings[i].ended |= m_tasks[i]->owner == &owner && m_tasks[i]->routine;
}

void Scheduler::CancelCalls(const Component& owner) {
    for (std::size_t i = 0; i < m_tasks.size(); ++i)
        m_timings[i].ended |= m_tasks[i]->owner == &owner && !m_tasks[i]->routine;
}

bool Scheduler::IsPending(TaskId id) const {
    const std::optional<std::size_t> index = Find(id);
    return index && !m_timings[*index].ended;
}

void Scheduler::Run(Turn turn) {
    // Neither moves on within a frame.
    const int frame = Time::Frame();
    const double gameTime = Time::Precise();
    // A task may start others, which may move the timings: each is looked up afresh.
    for (std::size_t i = 0, count = m_timings.size(); i < count; ++i) {
        const Timing& timing = m_timings[i];
        if (timing.ended || !timing.IsDue(turn, frame, gameTime))
            continue;
        if (m_tasks[i]->routine)
            Resume(i);
        else
            Call(i);
    }
}

void Scheduler::Sweep(bool ownersRetired) {
    const auto ends = [&](std::size_t i) {
        return m_timings[i].ended || (ownersRetired && m_tasks[i]->owner->m_retired);
    };
    std::size_t first = 0;
    while (first < m_tasks.size() && !ends(first))
        ++first;
    if (first == m_tasks.size())
        return;
    // Set aside first: destroying a routine runs its locals' destructors, which may come back here.
    Reusable<List<Pooled<Task>>>::Loan ended = m_ended.Borrow();
    std::size_t kept = first;
    for (std::size_t i = first; i < m_tasks.size(); ++i) {
        if (ends(i)) {
            ended->push_back(std::move(m_tasks[i]));
            continue;
        }
        m_tasks[kept] = std::move(m_tasks[i]);
        m_timings[kept] = m_timings[i];
        ++kept;
    }
    m_tasks.resize(kept);
    m_timings.resize(kept);
    for (Pooled<Task>& task : *ended) {
        task->routine.reset();
        task->call = nullptr;
        m_free.push_back(std::move(task));
    }
    ended->clear();
}

std::size_t Scheduler::Add(Component& owner) {
    if (m_free.empty())
        MakeSpareTasks();
    m_timings.emplace_back();
    // Its routine and call were emptied by the sweep that ended it.
    Task& task = *m_tasks.emplace_back(std::move(m_free.back()));
    m_free.pop_back();
    task.id = TaskId(++m_lastId);
    task.owner = &owner;
    task.period = 0;
    return m_tasks.size() - 1;
}

// A new peak makes half as many tasks again at once, with room for all of them in each list, so that a count that
// creeps upward does not allocate frame after frame.
void Scheduler::MakeSpareTasks() {
    const std::size_t count = std::max<std::size_t>(16, m_tasks.size() / 2);
    const std::size_t total = m_tasks.size() + count;
    m_tasks.reserve(total);
    m_timings.reserve(total);
    m_free.reserve(total);
    for (std::size_t i = 0; i < count; ++i)
        m_free.push_back(MakePooled<Task>(Task{TaskId(0), nullptr}));
}

std::optional<std::size_t> Scheduler::Find(TaskId id) const {
    const auto found = std::ranges::lower_bound(m_tasks, id, {}, [](const auto& task) { return task->id; });
    if (found == m_tasks.end() || (*found)->id != id)
        return std::nullopt;
    return static_cast<std::size_t>(found - m_tasks.begin());
}

void Scheduler::Resume(std::size_t index) {
    Task& task = *m_tasks[index];
    bool goesOn = false;
    Guarded([&] {
        task.routine->Resume();
        goesOn = !task.routine->IsDone();
    });
    // The routine may have started others, which moves the timings.
    if (goesOn)
        m_timings[index].Await(task.routine->Awaited());
    else
        m_timings[index].ended = true;
}

void Scheduler::Call(std::size_t index) {
    Task& task = *m_tasks[index];
    Timing& timing = m_timings[index];
    // A repeating call keeps its rhythm, but does not make up for periods that a long frame swallowed.
    timing.ended = task.period <= 0;
    timing.due = std::max(timing.due + task.period, Time::Precise());
    Guarded(task.call);
}

} // namespace platform
