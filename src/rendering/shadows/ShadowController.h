#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Lighting.h"
#include "rendering/shadows/ShadowCollector.h"

namespace qv {

/// Draws cascaded shadows for one view camera. Up to four cameras draw the casters' depth from the light; another draws
/// the receivers into a screen-space shadow texture, which the lit materials read while the view camera draws.
///
/// Construct it, call SetViewCamera once, Render in every frame, then ClearViewCamera and Destroy. It owns the cameras
/// and textures that it makes, and is owned by a CameraShadows. Main thread only.
class ShadowController : public Tracked {
public:
    using LOD = ShadowCollector::LOD;
    using ShadowVolume = ShadowCollector::ShadowVolume;
    using CascadeSkipMode = ShadowCollector::CascadeSkipMode;

    explicit ShadowController(const ShadowCollector& collector);

    static bool SupportsShadows();
    /// Fills the level's range projections and cascade vectors.
    static void SetupViewCameraShadowsParams(LOD& lod, float fov, float aspect, float nearClipPlane);

    /// Selects level 0. The camera's field of view and aspect are read now and never again.
    void SetViewCamera(Camera* camera, Light* light);
    Camera* GetViewCamera() const { return _viewCamera.Get(); }
    /// Selects no level, when `camera` is the view camera.
    void ClearViewCamera(const Camera* camera);
    /// The number of levels selects none.
    void SetLOD(int lodIndex);
    void SetCascadeSkipMode(CascadeSkipMode skipMode, const ShadowCollector::CascadeSkipParams& skipParams);
    /// Does nothing: the levels of detail do not follow the quality level.
    void QualityLevelChanged(int /*newLevel*/, int /*oldLevel*/) {}

    /// The first of a frame's two frame steps; the engine's camera pass makes the second.
    void Render();
    void Destroy();

    /// The selected level with its computed fields, or null.
    const LOD* CurrentLOD() const { return ElementAt(_lods, _currentLODIndex); }
    CascadeSkipMode CurrentCascadeSkipMode() const { return _currentCascadeSkipMode; }

private:
    struct Cascade {
        Handle<Camera> camera;
        /// Shared with the cascades that are packed beside it.
        RenderTexturePtr texture;
        Rect area;
        /// From the camera's clip space into the area.
        mat4 projectionToShadowMatrix;
        int skipCounter = 0;
        int skipCount = 0;
        /// Its matrix is published, but its camera has not drawn the map that goes with it yet.
        bool awaitsDrawing = false;
    };

    // Set-up, in ShadowController.cpp.
    LOD& Level() { return _lods.at(_currentLODIndex); }
    void Activate();
    void Deactivate();
    void StartLevel();
    void StopLevel();
    void SetupParameters();
    void SetupScreenShadowCamera();
    void ApplySettingsToScreenShadowCamera();
    void SetupScreenShadowBlurMaterial();
    void SubscribeToCameraEvents();
    void UnsubscribeFromCameraEvents();

    // The maps and their cameras, in ShadowMaps.cpp.
    static Camera& InstantiateCamera(std::string name, Handle<Camera>& slot);
    void SetupShadowMapTextures();
    RenderTexturePtr GetShadowMapTexture(int width, int height);
    void DestroyShadowMaps();
    void SetupShadowMapCameras();
    Camera& CommonSetupShadowMapCamera(std::string name, Handle<Camera>& slot);
    void CalculateSceneShadowVolume();
    ShadowVolume FitShadowVolume(int cascade, const mat4& worldToViewCameraMatrix);
    void UpdateShadowMapCamera(int cascade, const mat4& worldToViewCameraMatrix);
    Camera::ShadedVolume ShadedVolume(int cascade, const mat4& worldToViewCameraMatrix, vec3 boxSize);
    void DisableShadowCameras();

    // The work of each frame, in ShadowFrame.cpp.
    void OnCameraPreCull(Camera& camera);
    void OnCameraPostRender(Camera& camera);
    void PreShadowMapsRender();
    void ChooseScheduleByTurn(const mat4& worldToViewCameraMatrix);
    void PreShadowMapRenderCascade(Cascade& cascade);
    void PreScreenShadowRender();
    void PostScreenShadowRender();
    void BlurScreenShadow(int pass, ivec2 downScale, const vec4& params, TextureFormat format);
    void PostMainCameraRender();
    void ReleaseScreenShadowTexture();

    std::vector<LOD> _lods;
    vec3 _sceneBoundsMin, _sceneBoundsMax;
    Handle<Camera> _viewCamera;
    Handle<Light> _light;
    int _currentLODIndex = 0;

    /// Light space: takes p to (right . p, up . p, forward . p - 1).
    mat4 _shadowMapBaseViewProjectionMatrix;
    ShadowVolume _sceneShadowVolume;
    vec3 _right, _up, _forward;
    std::array<Cascade, ShadowCollector::kMaxCascades> _cascades;
    vec3 _lastCameraDirection;
    CascadeSkipMode _currentCascadeSkipMode = CascadeSkipMode::Regular;

    Handle<Camera> _screenShadowCamera;
    RenderTexturePtr _screenShadowTexture;
    MaterialPtr _screenShadowBlurMaterial;
    /// Of a texture that is blurred further, and of the one that is published.
    TextureFormat _intermediateScreenShadowTextureFormat, _screenShadowTextureFormat;
    /// Of the texture that the camera draws, and of the first blur's target.
    TextureFormat _screenShadowTextureFormat0{}, _screenShadowTextureFormat1{};
    bool _isSubscribedToCameraEvents = false;
};

} // namespace qv
