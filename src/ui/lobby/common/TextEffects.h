#pragma once

#include "framework/utils/RangedFloat.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace platform {
class Label;
}

namespace qv::Utils::UiAnim {

/// What happens to a label whose text has changed. It holds no state, so one effect may serve many labels.
struct TextChangeEffect {
    virtual ~TextChangeEffect() = default;
    virtual void Play(Label& source) const = 0;
};

struct TextColorEffect final : TextChangeEffect {
    TextColorEffect(Color start, Color end, float time) : m_startColor(start), m_endColor(end), m_effectTime(time) {}
    void Play(Label& source) const override;

    Color m_startColor;
    Color m_endColor;
    float m_effectTime;
};

struct TextSizeEffect final : TextChangeEffect {
    TextSizeEffect(int start, int end, float time) : m_startSize(start), m_endSize(end), m_effectTime(time) {}
    void Play(Label& source) const override;

    int m_startSize;
    int m_endSize;
    float m_effectTime;
};

/// Tilts the label by a random number of degrees, and leaves it so.
struct TextRotateRandom final : TextChangeEffect {
    explicit TextRotateRandom(RangedFloat pitch) : m_pitch(pitch) {}
    void Play(Label& source) const override;

    RangedFloat m_pitch;
};

struct TextSoundEffect final : TextChangeEffect {
    TextSoundEffect(std::vector<SoundClipPtr> clips, RangedFloat volume, RangedFloat pitch)
        : m_clips(std::move(clips)), m_volume(volume), m_pitch(pitch) {}
    void Play(Label& source) const override;

    std::vector<SoundClipPtr> m_clips;
    RangedFloat m_volume;
    RangedFloat m_pitch;
};

/// On a label: plays its effects, in order, whenever the text is changed through it.
class TextEffectsPlayer final : public Component {
public:
    void ChangeText(std::string_view text);

    std::vector<std::shared_ptr<const TextChangeEffect>> m_effects;
};

} // namespace qv::Utils::UiAnim
