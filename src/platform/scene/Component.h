#pragma once

#include "platform/core/Signal.h"
#include "platform/core/SmallFunction.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <array>

namespace platform {

class Collider;
struct Collision;
struct ControllerHit;

/// Names a running routine or a pending call.
enum class TaskId : std::uint64_t { None };

/// Behaviour attached to a scene object, which owns it. Override the callbacks you need; what one throws is logged
/// and the frame goes on. The constructor only sets fields: Object() is valid from WhenCreated on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // Every kind of component comes from the block lists: the virtual destructor hands the delete its true size.
    static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
    static void operator delete(void* component, std::size_t bytes) noexcept { BlockPool::Give(component, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    static void operator delete(void* component, std::size_t bytes, std::align_val_t alignment) noexcept {
        ::operator delete(component, bytes, alignment);
    }

    SceneObject& Object() const {
        MainThread::Expect("Reached a component's object");
        return *m_object;
    }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between WhenEnabled and WhenDisabled: enabled, on an object that is active in the scene.
    bool IsRunning() const { return m_running; }
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs `routine` to its first wait now. It stops when the object is deactivated or destroyed, but not when the
    /// component is disabled. An inactive object starts nothing.
    TaskId StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls a method of this component, or any callable, after `delay` seconds of game time: at the earliest in the
    /// next frame. The call is made even if the component has been disabled or deactivated since.
    template <class F>
    TaskId CallAfter(float delay, F function) {
        return Schedule(delay, 0, Bind(std::move(function)));
    }
    /// As CallAfter, then again every `period` seconds, at most once a frame.
    template <class F>
    TaskId CallEvery(float firstDelay, float period, F function) {
        return Schedule(firstDelay, period, Bind(std::move(function)));
    }
    void CancelCalls();

    /// Stops one routine or withdraws one call; harmless when it has ended.
    void Cancel(TaskId task);
    bool IsPending(TaskId task) const;

    // Raised by the physics on every component of the objects involved.
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerLeft(Collider& /*other*/) {}
    virtual void WhenCollided(const Collision&) {}
    virtual void WhenControllerHit(const ControllerHit&) {}

protected:
    /// Once, when the object is first active and whatever is building it has finished.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first of the per-frame callbacks.
    virtual void WhenStarted() {}
    virtual void WhenDisabled() {}
    /// Only after WhenCreated. The object, its components and its children can still be reached.
    virtual void WhenDestroyed() {}
    /// The application went to the background or came back.
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenQuitting() {}
    /// Components with a lower number get each per-frame callback earlier.
    virtual int CallOrder() const { return 0; }
    /// Reports the required fields that are not set; QV_REQUIRED writes it.
    virtual void CheckBindings(BindingCheck& /*check*/) const {}

private:
    friend class SceneObject;
    friend class World;
    friend class Scheduler;
    friend class TickList;

    // Private so that no override can call them: these defaults take the component off that callback's list.
    virtual void EachStep();
    virtual void EachFrame();
    /// After every EachFrame, the routines and the animation.
    virtual void LateFrame();

    enum Tick { kStep, kFrame, kLate, kTickCount };
    static constexpr int kUnlisted = -1;
    static constexpr int kUnwanted = -2;

    template <class T>
    SmallFunction<> Bind(void (T::*method)()) {
        return [self = static_cast<T*>(this), method] { (self->*method)(); };
    }
    static SmallFunction<> Bind(SmallFunction<> function) { return function; }
    TaskId Schedule(float delay, float period, SmallFunction<> function);
    /// Makes whichever of the creation, enable and disable callbacks are due.
    void Refresh();
    void Retire();
    /// Once, when the builder that made it has finished.
    void CheckBindingsOnce();

    SceneObject* m_object = nullptr;
    std::array<int, kTickCount> m_tickSlots{kUnlisted, kUnlisted, kUnlisted};
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_retired = false;
    bool m_hasRoutines = false;
    bool m_bindingsChecked = false;
};

} // namespace platform
