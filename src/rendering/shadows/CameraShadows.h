#pragma once

#include "rendering/shadows/ShadowController.h"

namespace qv {

/// Gives the camera on its object cascaded shadows while it is enabled. Each activation builds a fresh controller from
/// the collector. Only one may be enabled at a time, since the shaders' inputs are global.
class CameraShadows : public Component {
public:
    /// Without one the component does nothing.
    Handle<ShadowCollector> defaultShadowCollector;

    /// Null while inactive.
    const ShadowController* Controller() const { return _shadowController.get(); }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void EachFrame() override;
    void WhenDisabled() override { Deactivate(); }
    void WhenDestroyed() override { Deactivate(); }

    void Activate();
    void Deactivate();

    std::unique_ptr<ShadowController> _shadowController;
    Handle<Camera> _camera;
    bool _isStarted = false;
};

/// Hands a CameraShadows to whichever camera the player looks through, even one made at run time, with the level of
/// detail of the current quality. It starts the shadows afresh when the quality or the window's shape changes, and
/// takes them away at "Fastest" and while it is disabled.
class ShadowDirector : public Component {
public:
    /// Its levels are overwritten.
    Handle<ShadowCollector> collector;
    QV_REQUIRED(collector)
    ShadowCollector::LOD best;
    ShadowCollector::LOD good;

private:
    struct Situation {
        Handle<Camera> camera;
        const ShadowCollector::LOD* level = nullptr;
        float aspect = 0;
        LayerMask seenLayers = 0;

        bool operator==(const Situation&) const = default;
    };

    void EachFrame() override;
    void WhenDisabled() override { TakeShadowsAway(); }

    Situation PresentSituation() const;
    void GiveShadows(const Situation& situation);
    void TakeShadowsAway();

    Situation m_served;
    /// The cascades were cut for this field of view, and cover a narrower one too.
    float m_fieldOfView = 0;
    Handle<CameraShadows> m_shadows;
};

} // namespace qv
