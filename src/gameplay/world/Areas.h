#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace qv {

/// Asks the item views inside its box collider to hide from the radar.
class EnamyRadarHideZone : public Component {
    void WhenStarted() override;
    void WhenTriggerEntered(Collider& other) override;
    void WhenTriggerLeft(Collider& other) override;
};

/// Shows its object's mesh for half a second in every five and a half.
class EnamyRadarView : public Component {
    void WhenStarted() override { StartRoutine(Blink()); }
    Routine Blink();
};

/// Fades the ambient light from the ground to a colour of its own while the player's camera looks into it.
class LightingArea : public Component {
public:
    float m_fRadius = 0;
    Color m_color;
    /// Seconds.
    float m_fChangeTime = 0;

private:
    void WhenEnabled() override;
    void WhenDisabled() override { StopRoutines(); }
    Routine Watch();
    void Check();
    Routine Fade(Color target, bool inside);

    bool m_bActive = false;
    Color m_startColor;
};

} // namespace qv
