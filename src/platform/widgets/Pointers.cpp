/*
 * Turns raw pointer and wheel input into calls on listener components. The Dispatcher subscribes
 * to Input and keeps one Pointer per finger or mouse, which remembers what it hovers over, has
 * pressed and is dragging. A press looks for the topmost widget, then for a collider, and climbs
 * the parents to the nearest object with a running listener. Targets are held as handles, and
 * sending to an empty one does nothing. Hovering is brought up to date on each press and once a
 * frame in the input phase.
 */
#include "platform/widgets/Pointers.h"

#include "platform/core/RunLocal.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <map>

namespace platform::Pointers {
namespace {

using Action = PointerInput::Action;

/// In canvas units.
constexpr float kDragThreshold = 10;

template <class Listener>
std::vector<Listener*> ListenersOn(const SceneObject* object) {
    std::vector<Listener*> found;
    if (object)
        for (const auto& component : object->Components())
            if (auto* listener = dynamic_cast<Listener*>(component.get()); listener && component->IsRunning())
                found.push_back(listener);
    return found;
}

// The listeners are collected before the first one is called. The type_identity_t keeps Event
// deduced from the handler alone, so a plain PointerEvent can be passed for a const reference.
template <class Listener, class Event>
void Send(const Handle<SceneObject>& object, void (Listener::*handler)(Event), std::type_identity_t<Event> event) {
    for (Listener* listener : ListenersOn<Listener>(object.Get()))
        Guarded([&] { (listener->*handler)(event); });
}

// Starts with the object itself and returns null when neither it nor a parent has a running
// listener that accepts.
template <class Listener, class Accepts>
SceneObject* NearestWith(SceneObject* object, Accepts accepts) {
    while (object && std::ranges::none_of(ListenersOn<Listener>(object), accepts))
        object = object->Parent();
    return object;
}

template <class Listener>
SceneObject* NearestWith(SceneObject* object) {
    return NearestWith<Listener>(object, [](const Listener*) { return true; });
}

// Widgets win over colliders, however near these are. Without a main camera only widgets can be
// hit.
SceneObject* ObjectAt(vec2 screenPoint) {
    if (SceneObject* widget = WidgetAt(screenPoint))
        return widget;
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hit = Physics::CastRay(ray.origin, ray.direction, camera->farClip, camera->layerMask);
    return hit ? &hit->collider->Object() : nullptr;
}

/// One finger, or the mouse.
class Pointer {
public:
    // The delta must be taken before the position is overwritten. Whatever is neither Move nor Up,
    // a Down included, ends a leftover press or drag without a click.
    void Apply(const PointerInput& input) {
        m_event.pointerId = input.id;
        m_event.delta = input.position - m_event.position;
        m_event.position = input.position;
        if (input.action == Action::Move)
            Move();
        else
            Release(input.action == Action::Up);
    }

    void Press(SceneObject* hit) {
        m_event.delta = vec2(0);
        m_event.pressPosition = m_event.position;
        m_origin = hit;
        m_pressed = NearestWith<PointerListener>(hit);
        Send(m_pressed, &PointerListener::OnPointerDown, m_event);
    }

    void FindHovered() { Hover(WidgetAt(m_event.position)); }

    // Compares the chains from the object up to its root. Going from one button to another in the
    // same panel sends an exit and an enter to the buttons and nothing to the panel. Null leaves
    // everything.
    void Hover(SceneObject* object) {
        std::vector<Handle<SceneObject>> hovered;
        for (; object; object = object->Parent())
            hovered.emplace_back(object);
        const auto before = std::exchange(m_hovered, hovered);
        for (const auto& left : before)
            if (std::ranges::find(hovered, left) == hovered.end())
                Send(left, &PointerListener::OnPointerExit, m_event);
        for (const auto& entered : hovered)
            if (std::ranges::find(before, entered) == before.end())
                Send(entered, &PointerListener::OnPointerEnter, m_event);
    }

private:
    void Move() {
        const vec2 travel = m_event.position - m_event.pressPosition;
        // The threshold is scaled to pixels: at a canvas scale of 2 a drag needs more than 20.
        // While no listener wants the drag, m_origin stays set and later moves ask again with
        // their new direction.
        if (m_origin && glm::length(travel) > kDragThreshold * Canvas::Scale())
            BeginDrag(travel);
        Send(m_dragged, &DragListener::OnDrag, m_event);
    }

    void BeginDrag(vec2 direction) {
        const auto wants = [direction](const DragListener* listener) { return listener->WantsDrag(direction); };
        m_dragged = NearestWith<DragListener>(m_origin.Get(), wants);
        if (!m_dragged)
            return;
        // From here on the drag's target is fixed. A press on another object is released and
        // forgotten, so it cannot click; a press on the dragged object itself stays and still may.
        m_origin = nullptr;
        if (m_pressed != m_dragged)
            Send(std::exchange(m_pressed, nullptr), &PointerListener::OnPointerUp, m_event);
        Send(m_dragged, &DragListener::OnDragBegin, m_event);
    }

    void Release(bool mayClick) {
        m_origin = nullptr;
        const auto pressed = std::exchange(m_pressed, nullptr);
        // Decided before OnPointerUp is sent, as a handler may change what lies under the pointer.
        // Letting go over another child of the pressed object still clicks if the climb ends at
        // the same object.
        const bool clicks = mayClick && pressed && pressed == NearestWith<PointerListener>(ObjectAt(m_event.position));
        Send(pressed, &PointerListener::OnPointerUp, m_event);
        if (clicks)
            Send(pressed, &PointerListener::OnPointerClick, m_event);
        Send(std::exchange(m_dragged, nullptr), &DragListener::OnDragEnd, m_event);
    }

    PointerEvent m_event;
    std::vector<Handle<SceneObject>> m_hovered;
    /// What was hit by a press that may yet become a drag.
    Handle<SceneObject> m_origin;
    Handle<SceneObject> m_pressed;
    Handle<SceneObject> m_dragged;
};

class Dispatcher : public Tracked {
public:
    Dispatcher() {
        Input::PointerChanged().Add(this, &Dispatcher::OnPointer);
        Input::WheelTurned().Add(this, &Dispatcher::OnWheel);
        Engine::On(Phase::Input).Add(this, &Dispatcher::FindHovered);
    }

    Signal<SceneObject*> pressing;

private:
    void OnPointer(const PointerInput& input) {
        const bool isMouse = input.id == kMousePointer;
        // A finger is followed only from its landing on; a stray move or lift must not create an
        // entry below.
        if (!isMouse && input.action != Action::Down && !m_pointers.contains(input.id))
            return;
        Pointer& pointer = m_pointers[input.id];
        pointer.Apply(input);
        if (input.action == Action::Down) {
            pointer.FindHovered();
            // Found once, so the listeners of `pressing` and the press itself get the same object,
            // in that order. The hover above comes first, so an object is entered before it is
            // pressed.
            SceneObject* hit = ObjectAt(input.position);
            pressing.RaiseGuarded(hit);
            pointer.Press(hit);
        } else if (input.action != Action::Move && !isMouse) {
            // The exits have to go out before the entry with the hovered handles is erased. The
            // mouse keeps its entry and goes on hovering after a release.
            pointer.Hover(nullptr);
            m_pointers.erase(input.id);
        }
    }

    void OnWheel(vec2 notches) {
        // Goes by widgets alone: a collider under the pointer does not hear the wheel.
        Send(NearestWith<WheelListener>(WidgetAt(Input::PointerPosition())), &WheelListener::OnWheel, notches);
    }

    /// Once a frame rather than on each move, as widgets also come and go under a resting pointer.
    void FindHovered() {
        for (auto& [id, pointer] : m_pointers)
            pointer.FindHovered();
    }

    std::map<int, Pointer> m_pointers;
};

RunLocal<Dispatcher> s_dispatcher;

} // namespace

void Start() {
    *s_dispatcher;
}

// Goes through all canvases without stopping early. Each match replaces the one before, so the
// answer depends on parts being visited from back to front.
SceneObject* WidgetAt(vec2 screenPoint) {
    SceneObject* topmost = nullptr;
    Canvas::VisitAll([&](WidgetPart& part, const WidgetContext& context) {
        if (context.takesPointers && part.CatchesPointers() && context.Shows(screenPoint) &&
            part.Area().Contains(screenPoint))
            topmost = &part.Object();
    });
    return topmost;
}

Signal<SceneObject*>& Pressing() {
    return s_dispatcher->pressing;
}

} // namespace platform::Pointers
