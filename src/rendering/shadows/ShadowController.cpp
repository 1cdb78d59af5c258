/*
 * Prepares cascaded shadows for one view camera and one light, and takes them down again.
 * SetViewCamera cuts the view into depth slices, Activate derives the rest of each level, and
 * SetLOD starts or stops the drawing. An index equal to the number of levels means that the
 * shadows are off. Destroy must come before the controller is freed, because the camera events
 * hold a pointer to it while a level runs.
 */
#include "rendering/shadows/ShadowController.h"

#include "platform/graphics/Graphics.h"
#include "rendering/shadows/ShadowPacking.h"

namespace qv {
namespace {

using LOD = ShadowCollector::LOD;
using CascadeSkipParams = ShadowCollector::CascadeSkipParams;

constexpr float kShortestRange = 0.01f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kScreenCameraOrder = -1;

TextureFormat SupportedOr565(TextureFormat format) {
    return RenderTexture::Supports(format) ? format : TextureFormat::RGB565;
}

// Compares just the cascades in use: with two of them, `skipCount1` alone decides.
bool SchedulesAgree(const CascadeSkipParams& a, const CascadeSkipParams& b, int cascadeCount) {
    return a.skipCount1 == b.skipCount1 &&
           (cascadeCount < 3 || (a.skipCount2 == b.skipCount2 && a.skipOffset2 == b.skipOffset2)) &&
           (cascadeCount < 4 || (a.skipCount3 == b.skipCount3 && a.skipOffset3 == b.skipOffset3));
}

// Turns degrees into cosines, so 60 becomes 0.5. A larger turn has a smaller cosine, and since no
// cosine lies below -1, that value means that no turn is fast enough to matter.
void ConvertTurnThresholds(LOD& lod) {
    const bool oneSchedule =
        SchedulesAgree(lod.cascadeRegularSkipParams, lod.cascadeFastSkipParams, lod.cascadeCount) &&
        SchedulesAgree(lod.cascadeRegularSkipParams, lod.cascadeUltraFastSkipParams, lod.cascadeCount);
    if (lod.fastCameraRotationSpeed <= 0 || oneSchedule) {
        lod.fastCameraRotationSpeed = -1;
        return;
    }
    lod.fastCameraRotationSpeed = std::cos(lod.fastCameraRotationSpeed * kRadiansPerDegree);
    lod.ultraFastCameraRotationSpeed = std::cos(lod.ultraFastCameraRotationSpeed * kRadiansPerDegree);
}

int WrapOnce(int counter, int count) {
    // Takes off one period at most: with a count of 3, a counter of 5 becomes 2 and 3 stays 3.
    // Counters at zero or below pass unchanged, on which StartLevel relies.
    return counter - count > 0 ? counter - count : counter;
}

} // namespace

ShadowController::ShadowController(const ShadowCollector& collector)
    : _lods(collector._lods),
      _sceneBoundsMin(collector._sceneBoundsMin),
      _sceneBoundsMax(collector._sceneBoundsMax),
      _intermediateScreenShadowTextureFormat(SupportedOr565(TextureFormat::RGHalf)),
      _screenShadowTextureFormat(SupportedOr565(TextureFormat::R8)) {}

bool ShadowController::SupportsShadows() {
    return RenderTexture::Supports(TextureFormat::Depth);
}

void ShadowController::SetupViewCameraShadowsParams(LOD& lod, float fov, float aspect, float nearClipPlane) {
    const int count = lod.CountCascades();
    const mat4 whole = Perspective(fov, aspect, nearClipPlane, lod.Range(count - 1));
    // This z is taken before the division by w, so it changes linearly with distance.
    const auto projectedDepth = [&](float distance) { return (whole * vec4(0, 0, distance, 1)).z; };

    for (int cascade = 0; cascade < count; ++cascade) {
        // Each slice begins where the one before it ends: a near plane of 1 and ranges 10 and 30
        // give 1 to 10 and 10 to 30.
        const float from = cascade == 0 ? nearClipPlane : lod.Range(cascade - 1);
        const float to = lod.Range(cascade);
        lod.RangeProjection(cascade) = Perspective(fov, aspect, from, to);
        if (count > 1) {
            // The middle is stored negated, so that adding it to a depth gives the offset from the
            // middle. For projected ends 0.2 and 0.6 the center is -0.4 and the half size -0.2;
            // squaring to 0.04 drops the sign.
            const float center = (projectedDepth(from) + projectedDepth(to)) * -0.5f;
            const float halfSize = projectedDepth(from) + center;
            lod.shadowCascadeCenters[cascade] = center;
            lod.shadowCascadeSqHalfSizes[cascade] = halfSize * halfSize;
        }
    }
}

void ShadowController::SetViewCamera(Camera* camera, Light* light) {
    // The same pair is left alone even if the field of view or aspect has changed; ClearViewCamera
    // must come first for those to be read again. A new `camera` must not be null, as its settings
    // are read below.
    if (_viewCamera == camera && _light == light)
        return;
    _viewCamera = camera;
    _light = light;
    // Marks the shadows as off, so that SetLOD(0) in Activate counts as a change and starts the
    // level. With no levels both indices are 0 and nothing starts.
    _currentLODIndex = int(_lods.size());
    for (LOD& lod : _lods)
        SetupViewCameraShadowsParams(lod, _viewCamera->fieldOfView, _viewCamera->Aspect(), _viewCamera->nearClip);
    Activate();
    ApplySettingsToScreenShadowCamera();
}

void ShadowController::ClearViewCamera(const Camera* camera) {
    // A call for a camera that is no longer the current one must not switch off the shadows of its
    // successor.
    if (_viewCamera != camera)
        return;
    _viewCamera = nullptr;
    Deactivate();
}

void ShadowController::Activate() {
    if (!_viewCamera || !_light || !SupportsShadows())
        return;
    _right = _light->Object().Right();
    _up = _light->Object().Up();
    _forward = _light->Object().Forward();
    for (LOD& lod : _lods) {
        // The count comes first, since the last range, the packing and the comparison of schedules
        // all depend on it.
        lod.cascadeCount = lod.CountCascades();
        lod.maxShadowRange = lod.Range(lod.cascadeCount - 1);
        lod.shadowMapsVariant = ShadowPacking::ChooseVariant(lod.cascadeCount, lod.cascadeRegularSkipParams);
        if (lod.cascadeCount > 1)
            ConvertTurnThresholds(lod);
    }
    SetLOD(0);
}

void ShadowController::Deactivate() {
    SetLOD(int(_lods.size()));
}

void ShadowController::SetLOD(int lodIndex) {
    // The new index is stored before CurrentLOD is asked, so `level` below is the new one. Asking
    // for the index already set does nothing.
    if (std::exchange(_currentLODIndex, lodIndex) == lodIndex)
        return;
    const LOD* level = CurrentLOD();
    if (level && level->shadowRange0 > kShortestRange) {
        StartLevel();
        return;
    }
    // A level with too short a first range means no cascades. The light gets hard shadows if it
    // has none, and the index is moved past the end to record that nothing is running.
    if (level) {
        if (_light && _light->shadows == LightShadows::None)
            _light->shadows = LightShadows::Hard;
        _currentLODIndex = int(_lods.size());
    }
    StopLevel();
}

void ShadowController::StartLevel() {
    // The light's own shadows are turned off while the cascades stand in for them.
    if (_light)
        _light->shadows = LightShadows::None;
    SetupParameters();
    SetupScreenShadowCamera();
    SetupShadowMapTextures();
    SetupShadowMapCameras();
    SetupScreenShadowBlurMaterial();

    // Brings every counter to zero or below, so that the next frame step draws all the cascades.
    const CascadeSkipParams& regular = Level().cascadeRegularSkipParams;
    // This needs the old skip count, so it must run before SetCascadeSkipMode replaces it. From
    // counter 0 and skip count 0, offsets of 1 and 2 make the first counter -3; the call below
    // then derives -2 and -1 for the other two.
    _cascades[1].skipCounter -= _cascades[1].skipCount + regular.skipOffset2 + regular.skipOffset3;
    SetCascadeSkipMode(CascadeSkipMode::Regular, regular);

    SubscribeToCameraEvents();
    Graphics::Globals().SetColor("_ShadowColor0", Level().shadowColor);
    Graphics::Globals().EnableKeyword("CUSTOM_SHADOWS_SCREEN");
}

void ShadowController::StopLevel() {
    DestroyShadowMaps();
    DisableShadowCameras();
    UnsubscribeFromCameraEvents();
    Graphics::Globals().DisableKeyword("CUSTOM_SHADOWS_SCREEN");
}

void ShadowController::SetCascadeSkipMode(CascadeSkipMode skipMode, const CascadeSkipParams& skipParams) {
    _currentCascadeSkipMode = skipMode;
    _cascades[1].skipCount = skipParams.skipCount1;
    _cascades[2].skipCount = skipParams.skipCount2;
    _cascades[3].skipCount = skipParams.skipCount3;
    // Cascades 2 and 3 take their counters from cascade 1, which keeps their phase when the
    // schedule changes. With counter 2, offset 1 and skip count 2, the sum of 3 wraps to 1.
    _cascades[2].skipCounter = WrapOnce(_cascades[1].skipCounter + skipParams.skipOffset2, skipParams.skipCount2);
    _cascades[3].skipCounter = WrapOnce(_cascades[1].skipCounter + skipParams.skipOffset3, skipParams.skipCount3);
}

void ShadowController::SetupParameters() {
    const LOD& level = Level();
    Properties& globals = Graphics::Globals();
    ShadowPacking::PublishKeyword(level.shadowMapsVariant);
    // These are written whether they apply or not, which clears what an earlier level switched on.
    // A single cascade leaves all three off.
    globals.SetKeyword("CUSTOM_SHADOWS_CASCADES_2", level.cascadeCount == 2);
    globals.SetKeyword("CUSTOM_SHADOWS_CASCADES_3", level.cascadeCount == 3);
    globals.SetKeyword("CUSTOM_SHADOWS_CASCADES_4", level.cascadeCount == 4);
    globals.SetFloat("_CustomShadowBias", level.shadowBias);
    globals.SetKeyword("CUSTOM_SHADOWS_PCF4", level.pcfMode == ShadowCollector::PCFMode::PCF4);
    globals.SetKeyword("CUSTOM_SHADOWS_PCF4_FAR", level.pcfMode == ShadowCollector::PCFMode::PCF4Far);
}

void ShadowController::SetupScreenShadowCamera() {
    InstantiateCamera("ScreenShadowMapCamera", _screenShadowCamera);
    ApplySettingsToScreenShadowCamera();
}

void ShadowController::ApplySettingsToScreenShadowCamera() {
    Camera* camera = _screenShadowCamera.Get();
    if (!camera)
        return;
    // The copy comes first so that the settings below win over those of the view.
    if (_viewCamera)
        camera->CopyFrom(*_viewCamera);
    if (const LOD* level = CurrentLOD()) {
        camera->layerMask = level->shadowRecieversLayerMask;
        // Nothing past the last cascade is drawn, so pixels there keep the white they are cleared
        // to.
        camera->farClip = level->maxShadowRange;
        camera->SetReplacementShader(level->screenShadowShader, level->screenShadowShaderReplacementTag);
    }
    // Its texture already has the size of the view's viewport, so it must fill all of it.
    camera->viewport = CameraSettings().viewport;
    camera->clearMode = ClearMode::SolidColor;
    camera->clearColor = kWhite;
    camera->order = kScreenCameraOrder;
    camera->SetEnabled(true);
}

void ShadowController::SetupScreenShadowBlurMaterial() {
    const LOD& level = Level();
    if (level.screenShadowBlurShader) {
        if (_screenShadowBlurMaterial && _screenShadowBlurMaterial->GetShader() == level.screenShadowBlurShader)
            return;
        _screenShadowBlurMaterial = Material::Create(level.screenShadowBlurShader);
    }
    // A texture that a blur pass will read gets the intermediate format; where the blur is skipped
    // it gets the final one. With pass indices 0 and -2, the first is intermediate and the second
    // final. An index of -1 still counts as a blur.
    const auto formatBefore = [this](int blurPass) {
        return blurPass > LOD::kNoBlur ? _intermediateScreenShadowTextureFormat : _screenShadowTextureFormat;
    };
    _screenShadowTextureFormat0 = formatBefore(level.screenShadowBlurPassIndex0);
    _screenShadowTextureFormat1 = formatBefore(level.screenShadowBlurPassIndex1);
}

void ShadowController::SubscribeToCameraEvents() {
    // StartLevel runs at each change to another drawable level, and without this test the handlers
    // would be added again.
    if (std::exchange(_isSubscribedToCameraEvents, true))
        return;
    Camera::BeforeCull().Add(this, &ShadowController::OnCameraPreCull);
    Camera::AfterDraw().Add(this, &ShadowController::OnCameraPostRender);
}

void ShadowController::UnsubscribeFromCameraEvents() {
    if (!std::exchange(_isSubscribedToCameraEvents, false))
        return;
    Camera::BeforeCull().Remove(this);
    Camera::AfterDraw().Remove(this);
}

void ShadowController::Destroy() {
    UnsubscribeFromCameraEvents();
    _light = nullptr;
    DestroyShadowMaps();
    DisableShadowCameras();
    const auto destroy = [](Handle<Camera>& slot) {
        // The slot is emptied before the object is destroyed, so a repeated call finds nothing
        // left to destroy.
        if (const Handle<Camera> camera = std::exchange(slot, nullptr))
            camera->Object().Destroy();
    };
    for (Cascade& cascade : _cascades)
        destroy(cascade.camera);
    destroy(_screenShadowCamera);
    _screenShadowBlurMaterial = nullptr;
    // Without levels the controller cannot start again; new shadows need a new controller.
    _lods.clear();
}

} // namespace qv
