#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Pointers.h"

namespace platform {

/// Base of what the player operates. It tints itself and its children by its state. A subclass that overrides a
/// pointer handler or WhenDisabled calls the base's too.
class Control : public WidgetPart, public PointerListener {
public:
    enum class State { Normal, Hovered, Pressed, Disabled };
    enum class Transition {
        None,
        Tint,
        /// As Tint, but a press shows `pressedSprite` on this object's image.
        SpriteSwap
    };

    /// Its own switch.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Its own switch and those of the canvas groups around it.
    bool AcceptsInput() const;
    State GetState() const { return m_state; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Affect(WidgetContext& context) const override;

    Transition transition = Transition::Tint;
    SpritePtr pressedSprite;
    /// Off for a tab, whose disabled state means that it is the chosen one.
    bool greysWhenDisabled = true;
    Signal<State> onStateChanged;

protected:
    void WhenDisabled() override;

private:
    void RefreshState();

    bool m_interactable = true;
    int m_pointersDown = 0;
    int m_pointersOver = 0;
    State m_state = State::Normal;
};

class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;
};

class Toggle : public Control {
public:
    bool IsOn() const { return m_on; }
    /// Raises `onChanged` if it changes.
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;
    void Measure() override;

    /// Optional; each is active only in its state.
    Handle<SceneObject> onMark;
    Handle<SceneObject> offMark;
    Signal<bool> onChanged;

private:
    bool m_on = false;
};

/// A value from 0 to 1 that is dragged along a track.
class RangeControl : public Control, public DragListener {
public:
    float Value() const { return m_value; }
    /// Held to 0..1. Raises `onChanged` if it changes.
    void SetValue(float value);
    void SetValueSilently(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// The knob; its parent is the track.
    Handle<Widget> handle;
    QV_REQUIRED_WITH_BASE(Control, handle)
    Signal<float> onChanged;

protected:
    /// The value that would put the knob's middle at a point given in shares of the track.
    virtual float ValueAt(vec2 share) const = 0;

private:
    float ValueUnder(const PointerEvent& event) const;

    float m_value = 0;
    /// Keeps a knob that was taken off centre from jumping.
    float m_grip = 0;
};

/// From 0 at the left to 1 at the right.
class Slider : public RangeControl {
public:
    void Measure() override;

    /// Optional; stretched over the track up to the knob.
    Handle<Widget> fill;

protected:
    float ValueAt(vec2 share) const override { return share.x; }
};

/// From 0 at the bottom to 1 at the top. Its knob is hidden while there is nothing to scroll.
class Scrollbar : public RangeControl {
public:
    /// How much of the content is in view, which is the knob's share of the track.
    void SetShownShare(float share);

    void Measure() override;

protected:
    float ValueAt(vec2 share) const override;

private:
    float m_knobShare = 1;
};

} // namespace platform
