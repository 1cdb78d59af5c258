#pragma once

#include "platform/widgets/Image.h"

namespace qv {

namespace Utils::UiAnim {
class TextEffectsPlayer;
}

namespace UI::Battle {

/// Widens with the scatter of the weapon in the local player's hand, and shows how far a delayed shot has charged.
class Reticle : public Component {
public:
    Handle<Widget> m_reticle;
    float m_minScaterSize = 25;
    float m_maxScaterSize = 100;
    Handle<Image> m_shootDelay;
    QV_REQUIRED(m_reticle, m_shootDelay)

private:
    void EachFrame() override;

    float m_currScater = 0;
};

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
