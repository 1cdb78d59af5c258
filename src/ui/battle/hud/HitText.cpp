/*
 * Projects a fixed world point to the screen in each frame and adds an offset drawn once in
 * SetText, so the number does not jitter.
 */
#include "ui/battle/hud/HitText.h"

#include "gameplay/avatars/Player.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/graphics/Camera.h"
#include "ui/lobby/common/TextEffects.h"

namespace qv::UI::Battle {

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
