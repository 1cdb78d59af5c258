/*
 * Decides whether the projected shadow is drawn, from the stored quality option, read again
 * whenever the engine's level changes, and from the smoothed frame rate, sampled on a timer.
 */
#include "gameplay/app/CameraQualityCheck.h"

#include "gameplay/app/GameSettings.h"
#include "platform/core/Time.h"
#include "platform/graphics/Graphics.h"

namespace qv {

void CameraQualityCheck::WhenStarted() {
    UpdateQuality();
    CallEvery(2, 5, &CameraQualityCheck::CheckShadows);
}

// The options can be changed in the middle of a battle.
void CameraQualityCheck::EachFrame() {
    if (m_quality != int(Graphics::Quality()))
        UpdateQuality();
}

void CameraQualityCheck::UpdateQuality() {
    m_quality = int(Graphics::Quality());
    m_showShadows = GameSettings::StoredRenderQuality() != int(QualityLevel::Fastest);
    m_projector->SetActive(m_showShadows);
}

// Between 20 and 30 frames per second nothing changes, so a rate that hovers near one limit does
// not make the shadow flicker: at 25 it stays as it was.
void CameraQualityCheck::CheckShadows() {
    const float framesPerSecond = 1 / Time::SmoothDelta();
    if (framesPerSecond < 20)
        m_projector->SetActive(false);
    else if (framesPerSecond > 30 && m_showShadows)
        m_projector->SetActive(true);
}

} // namespace qv
