#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace qv::UI {

/// Gives a widget the rotation of another whatever its parents do: keeps letters upright on a turning map, or turns
/// blips with it.
class TurnWith : public Component {
public:
    explicit TurnWith(SceneObject& leader) : m_leader(leader) {}

private:
    void LateFrame() override { Object().SetRotation(m_leader->Rotation()); }

    Handle<SceneObject> m_leader;
};

} // namespace qv::UI
