/*
 * Keeps a label over its anchor and lets a second bar trail the health. SetHpProgress opens a run
 * of changes, LateFrame closes it after the delay, and ShrinkOldHp then moves the old bar. The
 * label destroys itself once its anchor is gone.
 */
#include "ui/battle/labels/ObjectLable.h"

#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"

namespace qv {
namespace {

// Not shorter than the shrink: a change that comes during one shrink starts the next only when the
// first one's time has run out.
constexpr float kOldHpDelay = 1;
constexpr float kOldHpShrinkTime = 1;
constexpr float kLabelEmojiTime = 4;
constexpr Color kEnemyNameColor{1, 0, 0, 1};

} // namespace

void ObjectLable::LateFrame() {
    if (!m_anchore) {
        Object().Destroy();
        return;
    }
    const LevelObjects::Player* player = Game::Instance().LocalPlayer();
    if (!player)
        return;

    if (const Camera* camera = player->Camera3d() ? player->Camera3d()->Camera() : nullptr) {
        // The z is the depth before the camera. At zero or less the position is left alone, as the
        // projection means nothing there.
        const vec3 point = camera->WorldToScreenPoint(m_anchore->Position());
        if (m_content->IsActive() != (point.z > 0))
            m_content->SetActive(point.z > 0);
        if (point.z > 0)
            Object().SetPosition(point);
    }
    if (m_inDown && Time::Now() - m_beginDamageTime > kOldHpDelay) {
        m_inDown = false;
        StartRoutine(ShrinkOldHp(m_hpProgress->FillAmount()));
    }
}

void ObjectLable::SetIsEnemy(bool enemy) {
    if (std::exchange(m_bIsEnemy, enemy) == enemy)
        return;
    m_name->SetColor(enemy ? kEnemyNameColor : kWhite);
    m_hpProgress->SetColor(enemy ? m_enamyColor : m_friendColor);
}

void ObjectLable::SetHpProgress(float fProgress) {
    m_hpProgress->SetFillAmount(fProgress);
    // A gain beyond the old bar lifts it at once, so it is never shorter than the health.
    if (fProgress > m_OldHpProgress->FillAmount())
        m_OldHpProgress->SetFillAmount(fProgress);
    // Only the first change of a run sets the time. Hits at 0, 0.4 and 0.8 s share one shrink just
    // after 1 s, towards the health of that moment.
    if (!std::exchange(m_inDown, true))
        m_beginDamageTime = Time::Now();
}

Routine ObjectLable::ShrinkOldHp(float target) {
    const float from = m_OldHpProgress->FillAmount();
    for (const float start = Time::Now(); Time::Now() - start <= kOldHpShrinkTime;) {
        m_OldHpProgress->SetFillAmount(Lerp(from, target, (Time::Now() - start) / kOldHpShrinkTime));
        co_await Wait::NextFrame();
    }
    // The last pass of the loop can stop short of the target, so the end value is set exactly.
    m_OldHpProgress->SetFillAmount(target);
}

void ObjectLable::OnShowEmoji(const std::string& emoji) {
    const auto info = Factory::Instance().FindEmoji(emoji);
    if (!info)
        return;
    m_emojiView->SetSprite(info->m_sprite);
    m_emojiCloud->Object().SetActive(true);
    CallAfter(kLabelEmojiTime, &ObjectLable::HideEmoji);
}

void ObjectLable::HideEmoji() {
    m_emojiCloud->Object().SetActive(false);
}

} // namespace qv
