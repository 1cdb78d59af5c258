#pragma once

#include "platform/input/InputEvent.h"
#include "platform/scene/Component.h"

namespace platform {

/// In screen pixels.
struct PointerEvent {
    /// A finger id, or kMousePointer.
    int pointerId = kMousePointer;
    vec2 position;
    /// Since this pointer's last event.
    vec2 delta;
    vec2 pressPosition;
};

/// Mix into a component to hear pointers. A press goes to the nearest object with a running listener, from the
/// topmost graphic that catches it up through its parents; that object gets the release too, wherever it happens.
/// A press that no widget catches goes the same way from the collider under it.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the release, if it is over the pressed object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Over the object or any below it. A finger enters when it lands and exits when it lifts.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

/// Mix into a component to hear drags that start on its widget or below it. A drag takes the press from a listener
/// on another object, which gets its release at once and no click: keep sticks beside a drag area, not inside it.
class DragListener {
public:
    /// Whether to take a drag that sets out along `direction`; if not, the parents are asked.
    virtual bool WantsDrag(vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    virtual void OnWheel(vec2 notches) = 0;

protected:
    ~WheelListener() = default;
};

/// Turns presses on its object into events that a scene can bind.
class PointerArea : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerEvent&) override { onDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Raise(); }

    Signal<> onDown;
    Signal<> onUp;
};

/// Hands Input's pointers to the listeners, each finger on its own.
namespace Pointers {

/// Any canvas does this; a scene with only colliders to press must do it itself.
void Start();
/// The object of the topmost graphic that catches a pointer there, or null.
SceneObject* WidgetAt(vec2 screenPoint);
/// Raised before each press is delivered, with what was hit, or null.
Signal<SceneObject*>& Pressing();

} // namespace Pointers
} // namespace platform
