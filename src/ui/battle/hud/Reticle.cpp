#include "ui/battle/hud/Reticle.h"

#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "ui/lobby/common/TextEffects.h"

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
        m_currScater = Lerp(m_currScater, weapon->GetCurrScatter(), Time::Delta() * kScatterEasing);
        m_shootDelay->SetFillAmount(weapon->ShootDelayProgress());
    }
    m_reticle->SetSize(vec2(Lerp(m_minScaterSize, m_maxScaterSize, m_currScater / kWidestScatter)));
    m_reticle->Object().SetLocalPosition({});
}

void HitText::SetText(vec3 pos, const std::string& text) {
    m_pos = pos;
    m_damage->ChangeText(text);
    for (int axis = 0; axis < 3; ++axis)
        m_shiftPos[axis] = Random::Shared().Range(-1.0f, 1.0f) * m_randomShiftPos * float(Screen::Width());
    Follow();
}

void HitText::Follow() const {
    if (const Camera* camera = LevelObjects::Player::ActiveCamera())
        Object().SetPosition(vec3(vec2(camera->WorldToScreenPoint(m_pos) + m_shiftPos), 0));
}

} // namespace qv::UI::Battle
