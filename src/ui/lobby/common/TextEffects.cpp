/*
 * Changes a label's text and, only when the new text differs from the one shown, plays the effects
 * on that label. Colour and size are tweened by a routine that the label itself runs, while tilt
 * and sound are applied at once.
 */
#include "ui/lobby/common/TextEffects.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Label.h"

namespace qv::Utils::UiAnim {
namespace {

/// Hands `show` the progress once a frame, from exactly 0 to exactly 1.
Routine Tween(float duration, std::function<void(float)> show) {
    const float start = Time::Now();
    show(0);
    for (float progress = 0; progress < 1;) {
        co_await Wait::NextFrame();
        // Without a positive duration there is nothing to divide by, so the tween jumps to 1. With
        // 0.5 seconds, 0.1 seconds in gives 0.2.
        progress = duration > 0 ? Clamp01((Time::Now() - start) / duration) : 1;
        show(progress);
    }
}

void TweenOn(Label& host, float duration, std::function<void(float)> show) {
    // An inactive label gets no tween, so its colour or size stays as it was.
    if (host.Object().IsActiveInScene())
        host.StartRoutine(Tween(duration, std::move(show)));
}

} // namespace

void TextColorEffect::Play(Label& source) const {
    TweenOn(source, m_effectTime, [&source, from = m_startColor, to = m_endColor](float progress) {
        // The end colour is used as it is, free of rounding from Lerp.
        source.SetColor(progress < 1 ? Lerp(from, to, progress) : to);
    });
}

void TextSizeEffect::Play(Label& source) const {
    TweenOn(source, m_effectTime, [&source, from = float(m_startSize), to = float(m_endSize)](float progress) {
        // The cast cuts fractions off: from 20 to 30, a progress of 0.55 shows 25.
        source.SetFontSize(int(Lerp(from, to, progress)));
    });
}

void TextRotateRandom::Play(Label& source) const {
    if (source.Object().IsActiveInScene())
        source.Object().SetEuler({0, 0, m_pitch.GetRandom()});
}

void TextSoundEffect::Play(Label& source) const {
    if (m_clips.empty())
        return;
    // Reused, so that repeated changes do not pile up sources on the label.
    SoundSource* existing = source.Object().Get<SoundSource>();
    SoundSource& audio = existing ? *existing : source.Object().Add<SoundSource>();
    audio.clip = m_clips[Random::Shared().Range(0, int(m_clips.size()))];
    audio.volume = m_volume.GetRandom();
    audio.pitch = m_pitch.GetRandom();
    audio.Play();
}

void TextEffectsPlayer::ChangeText(std::string_view text) {
    Label& source = *Handle(Object().Get<Label>());
    if (source.Text() == text)
        return;
    source.SetText(text);
    for (const auto& effect : m_effects)
        effect->Play(source);
}

} // namespace qv::Utils::UiAnim
