/*
 * Three independent controls: an image that blinks between two sprites, a pager that shows one
 * slide at a time, and a button that moves its children down while it is held. The first and the
 * last undo their effect when disabled, so they come back in their resting state.
 */
#include "ui/lobby/common/AnimatedControls.h"

#include "gameplay/battle/Factory.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"

namespace qv::UI {

void AnimateBtn::WhenEnabled() {
    StartRoutine(Blink());
}

void AnimateBtn::WhenDisabled() {
    StopRoutines();
    // The blink may stop on the other sprite, so the image's own is put back.
    if (auto* image = Object().Get<Image>())
        image->SetStandIn(nullptr);
}

Routine AnimateBtn::Blink() {
    const Handle<Image> image = Object().Get<Image>();
    for (bool other = true;; other = !other) {
        co_await Wait::Seconds(0.5);
        image->SetStandIn(other ? m_animSprite : nullptr);
    }
}

void BrifingScreen::Turn(int step) {
    const int count = int(m_arSlides.size());
    if (count == 0)
        return;
    // Adding count keeps the left side of the remainder from going negative: back from slide 0 of
    // 3 is (0 - 1 + 3) % 3 = 2, where -1 % 3 would be -1 in C++.
    m_iCurrSlide = (m_iCurrSlide + step + count) % count;
    for (int slide = 0; slide < count; ++slide)
        m_arSlides[slide]->SetActive(slide == m_iCurrSlide);
}

void ButtonContentAnimator::OnPointerDown(const PointerEvent& event) {
    m_bPressed = AcceptsInput();
    SetSunk(m_bPressed);
    Button::OnPointerDown(event);
}

void ButtonContentAnimator::OnPointerUp(const PointerEvent& event) {
    m_bPressed = false;
    SetSunk(false);
    Button::OnPointerUp(event);
}

void ButtonContentAnimator::OnPointerEnter(const PointerEvent& event) {
    // m_bPressed outlives a pointer that slides off, so coming back with it still held sinks the
    // content again.
    SetSunk(m_bPressed);
    Button::OnPointerEnter(event);
}

void ButtonContentAnimator::OnPointerExit(const PointerEvent& event) {
    SetSunk(false);
    Button::OnPointerExit(event);
}

void ButtonContentAnimator::WhenCreated() {
    Button::WhenCreated();
    m_audio = Object().Get<SoundSource>();
    if (!m_audio)
        m_audio = Object().Add<SoundSource>();
    m_audio->playOnEnable = false;
    m_audio->clip = Factory::Instance().m_audioButton;
}

void ButtonContentAnimator::WhenDisabled() {
    m_bPressed = false;
    SetSunk(false);
    Button::WhenDisabled();
}

void ButtonContentAnimator::SetSunk(bool sunk) {
    constexpr float kDepth = 9;
    // Children move only when the state changes, so each shift by 9 is undone by exactly one shift
    // back. Two calls with true in a row lower them once.
    if (std::exchange(m_bInAnim, sunk) == sunk || transition != Transition::SpriteSwap)
        return;
    for (SceneObject* child : Object().Children())
        if (child->Get<Widget>())
            child->SetLocalPosition(child->LocalPosition() + kUp * (sunk ? -kDepth : kDepth));
}

} // namespace qv::UI
