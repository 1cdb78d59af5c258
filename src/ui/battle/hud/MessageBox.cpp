/*
 * Recounts the children active in the scene each frame; two messages make a background 2 * 164 +
 * 60 = 388 wide.
 */
#include "ui/battle/hud/MessageBox.h"

#include <algorithm>

namespace qv::UI {

void MessageBox::EachFrame() {
    constexpr float kMargins = 60;
    const auto shown = std::ranges::count_if(m_messages->Children(), &SceneObject::IsActiveInScene);
    m_bg->Object().SetActive(shown > 0);
    if (shown > 0)
        m_bg->SetWidth(float(shown) * kMessageWidth + kMargins);
}

} // namespace qv::UI
