/*
 * Tracks whether the button is held and raises its signals on each change, on a click and, if
 * asked, every frame.
 */
#include "ui/battle/controls/HoldButton.h"

namespace qv::UI::Buttons {

void HoldButton::WhenEnabled() {
    SetHeld(false);
    Button::WhenEnabled();
}

void HoldButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    SetHeld(true);
}

void HoldButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    SetHeld(false);
}

void HoldButton::OnPointerClick(const PointerEvent&) {
    RaiseHold();
    RaiseHold();
}

void HoldButton::EachFrame() {
    if (m_onHoldActive && m_tickSend)
        RaiseHold();
}

void HoldButton::SetHeld(bool held) {
    // Set before raising, so a press reaches onHeld and a release does not.
    m_onHoldActive = held;
    RaiseHold();
}

void HoldButton::RaiseHold() const {
    m_onHold.Raise();
    if (m_onHoldActive)
        onHeld.Raise();
}

} // namespace qv::UI::Buttons
