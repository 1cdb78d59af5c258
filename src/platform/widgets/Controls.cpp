/*
 * Turns pointer events into control states, clicks and values. Control counts the pointers on it
 * and derives one state from them, which Affect turns into a tint when the canvas tree is walked.
 * Toggle and RangeControl hold a value; a change asks for a new layout, whose Measure moves marks,
 * knob and fill to match. RangeControl handles pressing and dragging, while its subclasses
 * translate between track position and value.
 */
#include "platform/widgets/Controls.h"

#include "platform/widgets/Canvas.h"

#include <algorithm>

namespace platform {
namespace {

constexpr float kHoverBrightness = 1.12f;
constexpr float kPressBrightness = 0.8f;
constexpr Color kDisabledTint{0.72f, 0.74f, 0.78f, 0.7f};
constexpr float kDisabledSaturation = 0.1f;
constexpr float kShortestKnobShare = 0.1f;

Widget& TrackOf(const Widget& handle) {
    return Widget::Of(*handle.Object().Parent());
}

} // namespace

void Control::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshState();
}

// Climbs from this object to the root, so one enabled group that is switched off is enough to
// refuse input. A disabled group has no say.
bool Control::AcceptsInput() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable())
            return false;
    return m_interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    ++m_pointersDown;
    RefreshState();
}

void Control::OnPointerUp(const PointerEvent&) {
    // WhenDisabled resets the counts, so the release of an earlier press may still come in and
    // must not take them below zero.
    m_pointersDown = std::max(m_pointersDown - 1, 0);
    RefreshState();
}

void Control::OnPointerEnter(const PointerEvent&) {
    ++m_pointersOver;
    RefreshState();
}

void Control::OnPointerExit(const PointerEvent&) {
    m_pointersOver = std::max(m_pointersOver - 1, 0);
    RefreshState();
}

void Control::WhenDisabled() {
    WidgetPart::WhenDisabled();
    // Forgets the pointers, or the control could come back looking pressed.
    m_pointersDown = m_pointersOver = 0;
    RefreshState();
}

void Control::RefreshState() {
    State state = m_interactable ? State::Normal : State::Disabled;
    // A press shows only while a pointer is also over the control: dragging off returns it to
    // Normal, coming back to Pressed. A group that refuses input leaves it Normal, not Disabled.
    if (m_pointersOver > 0 && AcceptsInput())
        state = m_pointersDown > 0 ? State::Pressed : State::Hovered;
    // The new state is stored before listeners run, so GetState() agrees with what they are told.
    if (state == std::exchange(m_state, state))
        return;
    if (auto* image = Object().Get<Image>(); image && transition == Transition::SpriteSwap)
        image->SetStandIn(state == State::Pressed ? pressedSprite : nullptr);
    onStateChanged.Raise(state);
}

void Control::Affect(WidgetContext& context) const {
    if (transition == Transition::None)
        return;
    if (m_state == State::Hovered) {
        context.tint = context.tint.Shaded(kHoverBrightness);
    } else if (m_state == State::Pressed) {
        context.tint = context.tint.Shaded(kPressBrightness);
    } else if (m_state == State::Disabled && greysWhenDisabled) {
        context.tint = context.tint * kDisabledTint;
        context.saturation = kDisabledSaturation;
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    // Clicks are delivered whatever the switches say, so they are checked here.
    if (AcceptsInput())
        onClick.Raise();
}

void Toggle::SetOn(bool on) {
    if (on == std::exchange(m_on, on))
        return;
    // The marks switch at once, before listeners hear of the change, and do not wait for the next
    // layout.
    Measure();
    Relayout();
    onChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput())
        SetOn(!m_on);
}

void Toggle::Measure() {
    if (onMark)
        onMark->SetActive(m_on);
    if (offMark)
        offMark->SetActive(!m_on);
}

void RangeControl::SetValueSilently(float value) {
    if (const float held = Clamp01(value); held != m_value) {
        m_value = held;
        Relayout();
    }
}

void RangeControl::SetValue(float value) {
    // Compares the values after clamping: at 1, setting 1.5 raises nothing.
    const float before = m_value;
    SetValueSilently(value);
    if (m_value != before)
        onChanged.Raise(m_value);
}

float RangeControl::ValueUnder(const PointerEvent& event) const {
    const Widget& track = TrackOf(*handle);
    const Rect area = track.LocalRect();
    // A track running from -100 to 100 with the pointer at 50 gives the share 0.75. The lower
    // bound of 1 avoids dividing by a track without size.
    return ValueAt((track.ToLocal(event.position) - area.min) / glm::max(area.Size(), 1.0f));
}

void RangeControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // Taken at 0.53 while the value is 0.5, the knob gets a grip of -0.03, and a drag to 0.63 sets
    // 0.6. A press beside the knob has no grip and moves it there at once.
    m_grip = handle->Contains(event.position) ? m_value - ValueUnder(event) : 0;
    if (m_grip == 0)
        OnDrag(event);
}

void RangeControl::OnDrag(const PointerEvent& event) {
    if (AcceptsInput())
        SetValue(ValueUnder(event) + m_grip);
}

void Slider::Measure() {
    if (handle)
        handle->SetAnchors({Value(), 0.5f}, {Value(), 0.5f});
    if (fill)
        fill->SetAnchors({0, 0}, {Value(), 1});
}

void Scrollbar::SetShownShare(float share) {
    if (const float shown = std::clamp(share, kShortestKnobShare, 1.0f); shown != m_knobShare) {
        m_knobShare = shown;
        Relayout();
    }
}

void Scrollbar::Measure() {
    if (!handle)
        return;
    // The knob travels over what its own length leaves free: value 0.5 and share 0.2 put it from
    // 0.4 to 0.6.
    const float bottom = Value() * (1 - m_knobShare);
    handle->Stretch({}, {0, bottom}, {1, bottom + m_knobShare});
    handle->Object().SetActive(m_knobShare < 1);
}

float Scrollbar::ValueAt(vec2 share) const {
    // Undoes Measure for the knob's middle: 0.5 with share 0.2 is 0.4 / 0.8 = 0.5. A knob that
    // fills the track has no way to go, and the division would be by zero.
    return m_knobShare < 1 ? (share.y - m_knobShare / 2) / (1 - m_knobShare) : Value();
}

} // namespace platform
