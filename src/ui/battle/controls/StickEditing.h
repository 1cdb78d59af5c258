#pragma once

#include "ui/battle/controls/Joystick.h"

namespace qv::UI {

/// Puts the tap areas into edit mode together and takes them out again, showing the bar that explains it meanwhile.
class StickEditing : public Component {
public:
    void OnPressEdit() { SetEditing(true); }
    void OnPressDone() { SetEditing(false); }

    /// Shown while the sticks are being edited.
    Handle<SceneObject> m_bar;
    std::vector<Handle<Utils::Joystick::JoystickPanel>> m_panels;
    QV_REQUIRED(m_bar, m_panels)

private:
    void SetEditing(bool editing);
};

} // namespace qv::UI
