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
    m_onHold.Raise();
    m_onHold.Raise();
}

void HoldButton::EachFrame() {
    if (m_onHoldActive && m_tickSend)
        m_onHold.Raise();
}

void HoldButton::SetHeld(bool held) {
    m_onHoldActive = held;
    m_onHold.Raise();
}

} // namespace qv::UI::Buttons
