/*
 * Sets clip, volume and pitch afresh for each Play; without clips the source is left untouched.
 */
#include "gameplay/world/AudioEvent.h"

namespace qv {

void SimpleAudioEvent::Play(SoundSource& source) const {
    if (m_clips.empty())
        return;
    source.clip = m_clips[std::size_t(Random::Shared().Range(0, int(m_clips.size())))];
    source.volume = m_volume.GetRandom();
    source.pitch = m_pitch.GetRandom();
    source.Play();
}

} // namespace qv
