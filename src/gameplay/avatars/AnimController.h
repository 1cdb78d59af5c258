#pragma once

#include "platform/animation/Animator.h"

namespace qv {

namespace LevelObjects {
class ItemView;
}

/// Tells the animator of an avatar's model what the avatar does. Every setter does nothing while there is no model.
class AnimController {
public:
    void Init(LevelObjects::ItemView& owner);

    void UpdateSpeed(float speed) const;
    void SetGrounded(bool grounded) const { SetFlag(m_portGrounded, grounded); }
    /// The weapon pose; 0 for empty hands.
    void SetItemId(int id) const;
    void SetReload(bool reload) const { SetFlag(m_portReload, reload); }
    void SetFire(bool fire) const { SetFlag(m_portFire, fire); }
    /// Also takes the weapon pose off the dead body.
    void SetDead(bool dead) const;
    void SetDeath(bool dead) const;

private:
    static constexpr AnimatorParam m_portSpeed = "Speed_f";
    static constexpr AnimatorParam m_portDead = "Death";
    static constexpr AnimatorParam m_portFire = "Shoot_b";
    static constexpr AnimatorParam m_portReload = "Reload_b";
    static constexpr AnimatorParam m_portItemType = "WeaponType_int";
    static constexpr AnimatorParam m_portGrounded = "Grounded_b";

    Animator* FindAnimator() const;
    void SetFlag(AnimatorParam param, bool value) const;

    Handle<LevelObjects::ItemView> m_owner;
};

} // namespace qv
