#pragma once

#include "platform/scene/Component.h"

namespace qv::UI::MiniMap {

/// On an avatar: keeps one of its markers switched on, by the side it is on, for as long as it is alive.
class AvatarMarkers : public Component {
public:
    Handle<SceneObject> m_own;
    Handle<SceneObject> m_friend;
    Handle<SceneObject> m_enemy;
    QV_REQUIRED(m_own, m_friend, m_enemy)

private:
    void WhenStarted() override;
    void Choose();
};

} // namespace qv::UI::MiniMap
