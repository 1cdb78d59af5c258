#pragma once

#include "platform/widgets/Widget.h"

namespace qv::UI {

/// Keeps a background as wide as the messages that are shown on it, and hides it when there are none.
class MessageBox : public Component {
public:
    static constexpr float kMessageWidth = 164;

    Handle<Widget> m_bg;
    Handle<SceneObject> m_messages;
    QV_REQUIRED(m_bg, m_messages)

private:
    void EachFrame() override;
};

} // namespace qv::UI
