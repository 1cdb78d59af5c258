/*
 * Both components poll the account instead of waiting for an event: GoldView compares the balance
 * with the last shown count in each frame, and ShowIfVip checks the status every second.
 */
#include "ui/lobby/common/AccountViews.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/lobby/common/LobbyClient.h"

namespace qv::UI {

int GoldView::GetVal() const {
    return m_bIsMoney ? LobbyClient().Money() : LobbyClient().Golds();
}

void GoldView::WhenStarted() {
    ShowCount(GetVal());
    EndFlash();
}

void GoldView::WhenDisabled() {
    EndFlash();
}

void GoldView::EachFrame() {
    // Widened first, since the difference of two ints may not fit an int. A fall from 500 to 350
    // gives -150, flashed in red.
    const std::int64_t difference = std::int64_t(GetVal()) - m_oldCount;
    if (difference == 0)
        return;
    ShowCount(GetVal());
    if (m_addAnim) {
        // Ends a flash still under way, or two routines would drive the same label.
        StopRoutines();
        StartRoutine(Flash(difference));
    }
    if (m_audio)
        m_audio->Play();
}

void GoldView::ShowCount(int count) {
    m_oldCount = count;
    Handle(Object().Get<Label>())->SetText(std::to_string(count));
}

void GoldView::EndFlash() {
    if (m_addAnim)
        m_addAnim->Object().SetActive(false);
}

Routine GoldView::Flash(std::int64_t difference) {
    const Color color = difference > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    m_addAnim->Object().SetActive(true);
    m_addAnim->SetText(fmt::format("{:+}", difference));
    // The timer doubles as the alpha, so the text fades out over about a second.
    for (float timer = 1; timer >= 0; timer -= Time::Delta()) {
        m_addAnim->SetColor(color.WithAlpha(timer));
        co_await Wait::NextFrame();
    }
    EndFlash();
}

void ShowIfVip::WhenEnabled() {
    StopRoutines();
    StartRoutine(Watch());
}

Routine ShowIfVip::Watch() {
    for (;;) {
        // The inequality flips the VIP status when m_reverce is set.
        m_object->SetActive(LobbyClient().IsVip() != m_reverce);
        co_await Wait::Seconds(1);
    }
}

} // namespace qv::UI
