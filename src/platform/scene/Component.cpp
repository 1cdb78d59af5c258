/*
 * Derives a component's life cycle callbacks from its enabled flag, its object's activity and its
 * retirement. Refresh compares the state that is due with the one last announced and makes up the
 * difference. Routines and delayed calls go to the world's scheduler under this component, and a
 * retired one can start neither.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace platform {

void Component::SetEnabled(bool enabled) {
    MainThread::Expect("Switched a component");
    if (std::exchange(m_enabled, enabled) != enabled && m_object)
        World::Instance().Refresh(*this);
}

void Component::Destroy() {
    World::Instance().m_doomedComponents.emplace_back(this);
}

TaskId Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInScene() || m_retired)
        return TaskId::None;
    m_hasRoutines = true;
    return World::Instance().Tasks().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(m_hasRoutines, false))
        World::Instance().Tasks().StopRoutines(*this);
}

TaskId Component::Schedule(float delay, float period, SmallFunction<> function) {
    return m_retired ? TaskId::None : World::Instance().Tasks().Schedule(*this, delay, period, std::move(function));
}

void Component::CancelCalls() {
    World::Instance().Tasks().CancelCalls(*this);
}

void Component::Cancel(TaskId task) {
    World::Instance().Tasks().Cancel(task);
}

bool Component::IsPending(TaskId task) const {
    return World::Instance().Tasks().IsPending(task);
}

void Component::EachStep() {
    World::Instance().m_ticks[kStep].Decline(*this);
}

void Component::EachFrame() {
    World::Instance().m_ticks[kFrame].Decline(*this);
}

void Component::LateFrame() {
    World::Instance().m_ticks[kLate].Decline(*this);
}

void Component::Refresh() {
    // Asked anew each time, because WhenCreated may itself deactivate the object; WhenEnabled is
    // then skipped.
    const auto isPresent = [this] { return m_object->IsActiveInScene() && !m_retired; };
    if (!m_created && isPresent()) {
        m_created = true;
        Guarded([this] { WhenCreated(); });
    }
    if (!isPresent())
        StopRoutines();

    const bool shouldRun = m_enabled && isPresent();
    // The new state is stored before the callbacks run, so a nested Refresh from inside one does
    // not announce the same change twice.
    if (std::exchange(m_running, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        World::Instance().Enlist(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        World::Instance().Delist(*this);
        Guarded([this] { WhenDisabled(); });
    }
}

void Component::CheckBindingsOnce() {
    if (std::exchange(m_bindingsChecked, true))
        return;
    BindingCheck check(*this);
    Guarded([&] { CheckBindings(check); });
}

// Setting the flag first makes Refresh see the component as absent: it stops the routines and, if
// the component was running, delists it and calls WhenDisabled, all before WhenDestroyed.
void Component::Retire() {
    m_retired = true;
    Refresh();
    if (m_created)
        Guarded([this] { WhenDestroyed(); });
}

} // namespace platform
