#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace qv {

namespace Utils::UiAnim {
class TextEffectsPlayer;
}

namespace UI::Battle {

/// The damage of one hit. It stays over a point of the world, a little to a random side.
class HitText : public Component {
public:
    void SetText(vec3 pos, const std::string& text);

    Handle<Utils::UiAnim::TextEffectsPlayer> m_damage;
    QV_REQUIRED(m_damage)
    /// The largest offset, as a share of the screen's width.
    float m_randomShiftPos = 0.05f;

private:
    void EachFrame() override { Follow(); }
    void Follow() const;

    vec3 m_pos;
    vec3 m_shiftPos;
};

} // namespace UI::Battle
} // namespace qv
