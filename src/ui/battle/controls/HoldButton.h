#pragma once

#include "platform/widgets/Controls.h"

namespace qv::UI::Buttons {

/// Raises `m_onHold` in place of `onClick`: as it is enabled, pressed and released, twice for a click, and with
/// `m_tickSend` in every frame in which it is held. `onHeld` follows each of those that comes while it is held, so
/// that appearing and letting go do nothing.
class HoldButton : public Button {
public:
    bool IsHeld() const { return m_onHoldActive; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<> m_onHold;
    Signal<> onHeld;
    bool m_tickSend = false;

private:
    void WhenEnabled() override;
    void EachFrame() override;
    /// Ahead of the player, who reads the named inputs in the same frame.
    int CallOrder() const override { return -1; }
    void SetHeld(bool held);
    void RaiseHold() const;

    bool m_onHoldActive = false;
};

} // namespace qv::UI::Buttons
