/*
 * Eases the shown scatter toward the weapon's in each frame and sizes the reticle from it. Without
 * a player the last scatter stays.
 */
#include "ui/battle/hud/Reticle.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/core/Time.h"

namespace qv::UI::Battle {

namespace {

constexpr float kScatterEasing = 10;
/// In degrees.
constexpr float kWidestScatter = 10;

} // namespace

void Reticle::EachFrame() {
    if (const LevelObjects::Player* player = Game::Instance().LocalPlayer()) {
        const WeaponController* weapon = player->ActiveWeapon();
        if (!weapon)
            return;
        // At 30 frames a second this closes about a third of the gap per frame.
        m_currScater = Lerp(m_currScater, weapon->GetCurrScatter(), Time::Delta() * kScatterEasing);
        m_shootDelay->SetFillAmount(weapon->ShootDelayProgress());
    }
    // A scatter of 5 is half of the widest, giving 62.5 with the default sizes.
    m_reticle->SetSize(vec2(Lerp(m_minScaterSize, m_maxScaterSize, m_currScater / kWidestScatter)));
    m_reticle->Object().SetLocalPosition({});
}

} // namespace qv::UI::Battle
