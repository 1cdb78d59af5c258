#pragma once

#include "ui/battle/hud/RespTimeDlg.h"

namespace qv {
class GameRules;
}

namespace qv::UI {

/// Starts the respawn countdown when the local player dies, in the modes whose rules have a spawn delay. Put it on an
/// object that is active when the display is built, for it listens from then on.
class RespawnTrigger : public Component {
public:
    void OnLocalPlayerDeath();

    Handle<RespTimeDlg> m_countdown;
    /// Held by a handle, because they belong to the level and may go first.
    Handle<const GameRules> m_rules;
    QV_REQUIRED(m_countdown, m_rules)

private:
    void WhenCreated() override;
};

} // namespace qv::UI
