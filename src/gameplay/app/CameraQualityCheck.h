#pragma once

#include "platform/scene/Component.h"

namespace qv {

/// On the battle camera: switches the projected shadow off at the lowest quality and while the frame rate is poor.
class CameraQualityCheck : public Component {
public:
    void UpdateQuality();
    void CheckShadows();

    Handle<SceneObject> m_projector;
    QV_REQUIRED(m_projector)

private:
    void WhenStarted() override;
    void EachFrame() override;

    /// The level in force when the option was last read.
    int m_quality = 0;
    bool m_showShadows = false;
};

} // namespace qv
