/*
 * Passes an avatar's speed, weapon pose and flags to the animator of its current model. The
 * animator is looked up through the owner on each call, so a replaced model needs no new Init.
 */
#include "gameplay/avatars/AnimController.h"

#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/ItemView.h"

namespace qv {

void AnimController::Init(LevelObjects::ItemView& owner) {
    m_owner = owner;
}

// An animator whose object is inactive in the scene, as on a hidden model, is passed over.
void AnimController::UpdateSpeed(float speed) const {
    if (Animator* animator = FindAnimator(); animator && animator->Object().IsActiveInScene())
        animator->SetFloat(m_portSpeed, speed);
}

void AnimController::SetItemId(int id) const {
    if (Animator* animator = FindAnimator())
        animator->SetInt(m_portItemType, id);
}

// The weapon layer's weight returns to 1 when the flag is cleared, so an avatar that lives again
// holds its weapon as before.
void AnimController::SetDead(bool dead) const {
    constexpr std::size_t kWeaponLayer = 1;
    SetFlag(m_portDead, dead);
    if (Animator* animator = FindAnimator())
        animator->SetLayerWeight(kWeaponLayer, dead ? 0 : 1);
}

void AnimController::SetDeath(bool) const {
    if (Animator* animator = FindAnimator())
        animator->SetTrigger(m_portDead);
}

void AnimController::SetFlag(AnimatorParam param, bool value) const {
    if (Animator* animator = FindAnimator())
        animator->SetBool(param, value);
}

Animator* AnimController::FindAnimator() const {
    const TankView* model = m_owner ? m_owner->View() : nullptr;
    return model ? model->m_animator.Get() : nullptr;
}

} // namespace qv
