/*
 * Builds shadows for a camera and moves them to another when the view changes. In each frame the
 * director compares the present camera, level, aspect and layers with what it last served. On a
 * difference it disables the old CameraShadows, which destroys its controller, and enables one on
 * the present camera, which builds a new one.
 */
#include "rendering/shadows/CameraShadows.h"

#include "platform/graphics/Graphics.h"

namespace qv {
namespace {

/// Of the perspective cameras that draw to the screen after the shadows, the first to draw; the newest among equals.
Camera* PlayersCamera() {
    Camera* found = nullptr;
    for (Camera* camera : Camera::All())
        if (!camera->target && !camera->orthographic && camera->order > -1 && (!found || camera->order <= found->order))
            found = camera;
    return found;
}

} // namespace

void CameraShadows::WhenStarted() {
    _isStarted = true;
    Activate();
}

void CameraShadows::WhenEnabled() {
    // Before the start this does nothing and WhenStarted activates instead, which leaves time to
    // set the collector after the component is added.
    if (_isStarted)
        Activate();
}

void CameraShadows::EachFrame() {
    if (_shadowController)
        _shadowController->Render();
}

void CameraShadows::Activate() {
    if (!defaultShadowCollector)
        return;
    _camera = Object().Get<Camera>();
    if (!_camera)
        return;
    _shadowController = std::make_unique<ShadowController>(*defaultShadowCollector);
    _shadowController->SetViewCamera(_camera.Get(), defaultShadowCollector->Object().Get<Light>());
}

void CameraShadows::Deactivate() {
    // Moving the controller out first lets disabling and destruction both end here: the second
    // call finds none.
    if (const auto controller = std::move(_shadowController)) {
        controller->ClearViewCamera(_camera.Get());
        controller->Destroy();
    }
    _camera = nullptr;
}

void ShadowDirector::EachFrame() {
    const Situation present = PresentSituation();
    // Shadows made at 60 degrees stay while the view narrows to 40, and are made afresh at 70.
    if (present == m_served && (!present.camera || present.camera->fieldOfView <= m_fieldOfView))
        return;
    TakeShadowsAway();
    if (present.camera)
        GiveShadows(present);
}

ShadowDirector::Situation ShadowDirector::PresentSituation() const {
    Camera* camera = PlayersCamera();
    const QualityLevel quality = Graphics::Quality();
    if (!camera || quality == QualityLevel::Fastest)
        return {};
    return {camera, quality == QualityLevel::Best ? &best : &good, camera->Aspect(), camera->layerMask};
}

void ShadowDirector::GiveShadows(const Situation& situation) {
    m_served = situation;
    m_fieldOfView = situation.camera->fieldOfView;
    // The level is copied, so narrowing the receiver mask below leaves `best` and `good` as they
    // were set.
    collector->_lods = {*situation.level};
    // A receiver that the camera does not see would leave its shadows on whatever is behind it.
    collector->_lods[0].shadowRecieversLayerMask &= situation.seenLayers;

    SceneObject& object = situation.camera->Object();
    m_shadows = object.Get<CameraShadows>();
    if (!m_shadows)
        m_shadows = object.Add<CameraShadows>();
    // The collector must be in place before enabling, since activation copies it and gives up
    // without one.
    m_shadows->defaultShadowCollector = collector;
    m_shadows->SetEnabled(true);
}

void ShadowDirector::TakeShadowsAway() {
    // Forgetting what was served makes the next frame with a camera count as a change, as after
    // the director is enabled again.
    m_served = {};
    if (const Handle<CameraShadows> shadows = std::exchange(m_shadows, nullptr))
        shadows->SetEnabled(false);
}

} // namespace qv
