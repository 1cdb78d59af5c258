#pragma once

#include "platform/scene/Component.h"

namespace qv::Utils {

/// Marks a camera for editing tools. It does nothing in the game.
class GameCameraFromEditor final : public Component {
public:
    bool m_bEnable = false;
};

} // namespace qv::Utils
