#pragma once

#include "gameplay/NetNames.h"
#include "platform/scene/Component.h"

// What the battle asks of the interface above it. The HUD's components derive from these.
namespace qv {

namespace LevelObjects {
class Player;
}

class BattleCanvas : public Component {
public:
    virtual void OnCreatePlayer(LevelObjects::Player& player) = 0;
    /// `caster` is null when the attacker is not known here.
    virtual void OnPlayerDamageInfo(Net::Item* caster, int chunk, int damage) = 0;
    /// The flight has begun.
    virtual void OnShowAirControlls() = 0;
    /// The aircraft has reached the jump zone.
    virtual void SetCanJump() = 0;
    /// Asks the server to let the player out of the aircraft.
    virtual void OnPressJumpFromAir() = 0;
};

/// The label over a team mate. It destroys itself once its anchor is gone.
class AvatarLabel : public Component {
public:
    virtual void SetAnchore(Handle<SceneObject> anchor) = 0;
    /// As the player typed it: never markup.
    virtual void SetName(const std::string& name) = 0;
    virtual void SetIsEnemy(bool enemy) = 0;
    virtual void SetHpProgress(float fraction) = 0;
    virtual void OnShowEmoji(const std::string& tag) = 0;
};

class TeamMap : public Component {
public:
    virtual void SetTeam(int team) = 0;
};

} // namespace qv
