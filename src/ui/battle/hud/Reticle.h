#pragma once

#include "platform/widgets/Image.h"

namespace qv::UI::Battle {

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

} // namespace qv::UI::Battle
