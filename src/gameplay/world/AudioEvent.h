#pragma once

#include "framework/utils/RangedFloat.h"
#include "platform/audio/SoundSource.h"

namespace qv {

/// A way of playing a sound, shared by whatever makes that sound.
class AudioEvent {
public:
    virtual ~AudioEvent() = default;
    virtual void Play(SoundSource& source) const = 0;
};

/// One of its clips, at a random volume and pitch.
class SimpleAudioEvent final : public AudioEvent {
public:
    void Play(SoundSource& source) const override;

    std::vector<SoundClipPtr> m_clips;
    Utils::RangedFloat m_volume{1, 1};
    Utils::RangedFloat m_pitch{1, 1};
};

} // namespace qv
