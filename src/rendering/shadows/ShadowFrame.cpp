/*
 * Carries out one step of drawing the cascaded shadows, driven by the pre-cull and post-render
 * callbacks of the cameras involved. Cascade 0's pre-cull opens the step: it fits the cascades
 * that are due, so it has to come before the other cascades draw. The screen shadow camera then
 * turns the maps into a temporary texture, which may be blurred and is published once finished.
 * That texture stays published until the view camera has drawn, and is then withdrawn and
 * released.
 */
#include "platform/graphics/Graphics.h"
#include "rendering/shadows/ShadowController.h"

namespace qv {
namespace {

constexpr ShaderName kScreenShadowName = "_CustomScreenShadow";
constexpr int kScreenDepthBits = 16;

void StartShadowMap(const RenderTexturePtr& map) {
    Graphics::SetActiveTarget(map);
    Graphics::Clear(true, false);
}

ivec2 ScaledDown(ivec2 size, ivec2 shifts) {
    // The mask keeps each shift in 0..31, since shifting a 32-bit integer by a negative count or
    // by 32 and more is undefined. 1920 x 1080 with shifts (1, 2) gives 960 x 270.
    return size >> (shifts & 31);
}

} // namespace

void ShadowController::Render() {
    // The order matters: the receivers are compared with the near map, so that map is drawn first.
    // Cameras that were never made or are inactive are passed over.
    for (const Handle<Camera>& camera : {_cascades[0].camera, _screenShadowCamera})
        if (camera && camera->Object().IsActiveInScene())
            camera->Render();
}

void ShadowController::OnCameraPreCull(Camera& camera) {
    if (_cascades[0].camera == &camera)
        return PreShadowMapsRender();
    for (Cascade& cascade : std::span(_cascades).subspan(1))
        if (cascade.camera == &camera)
            return PreShadowMapRenderCascade(cascade);
    if (_screenShadowCamera == &camera)
        PreScreenShadowRender();
}

void ShadowController::OnCameraPostRender(Camera& camera) {
    if (_screenShadowCamera == &camera)
        PostScreenShadowRender();
    else if (_viewCamera == &camera)
        PostMainCameraRender();
}

void ShadowController::PreShadowMapsRender() {
    const mat4 worldToView = _viewCamera->WorldToCameraMatrix();
    UpdateShadowMapCamera(0, worldToView);
    // The shadow cameras clear nothing themselves, so the map is cleared here, once for all the
    // cascades in it.
    StartShadowMap(_cascades[0].texture);
    if (Level().cascadeCount > 1)
        ChooseScheduleByTurn(worldToView);

    for (int index = 1; index < Level().cascadeCount; ++index) {
        Cascade& cascade = _cascades[index];
        // A cascade is fitted once in skipCount + 1 steps. With a count of 2 and a counter of 0,
        // this step fits it and sets the counter to 2, the next two bring it down to 0, and the
        // one after fits it again.
        if (cascade.skipCounter <= 0) {
            cascade.skipCounter += cascade.skipCount;
            cascade.awaitsDrawing = true;
            UpdateShadowMapCamera(index, worldToView);
        } else {
            --cascade.skipCounter;
            // Render() draws no far cascade, so one that was fitted in its step is drawn in the next after all.
            if (!cascade.awaitsDrawing)
                cascade.camera->SetEnabled(false);
        }
    }
}

void ShadowController::ChooseScheduleByTurn(const mat4& worldToViewCameraMatrix) {
    const LOD& level = Level();
    // A cosine does not go below -1, so such a threshold turns the choice by turning off.
    if (level.fastCameraRotationSpeed <= -1)
        return;
    const vec3 direction(worldToViewCameraMatrix[2]);
    const float turnCosine = glm::dot(direction, std::exchange(_lastCameraDirection, direction));

    // The sharpest turns take the Fast schedule and those in between the UltraFast one; levels are tuned to that.
    CascadeSkipMode mode = CascadeSkipMode::Regular;
    // A smaller cosine is a sharper turn. With thresholds 0.99 for fast and 0.9 for ultra-fast,
    // 0.995 gives Regular, 0.95 UltraFast and 0.85 Fast.
    if (turnCosine < level.fastCameraRotationSpeed)
        mode = turnCosine < level.ultraFastCameraRotationSpeed ? CascadeSkipMode::Fast : CascadeSkipMode::UltraFast;
    if (mode != _currentCascadeSkipMode)
        SetCascadeSkipMode(mode, level.Schedule(mode));
}

void ShadowController::PreShadowMapRenderCascade(Cascade& cascade) {
    cascade.awaitsDrawing = false;
    // A cascade that finds its map already active shares it with one drawn just before, and
    // clearing again would wipe that one's depth.
    if (Graphics::ActiveTarget() != cascade.texture)
        StartShadowMap(cascade.texture);
}

void ShadowController::PreScreenShadowRender() {
    const LOD& level = Level();
    const Camera& view = *_viewCamera;
    Camera& camera = *_screenShadowCamera;
    camera.Object().Place(view.Object().Position(), view.Object().Rotation());
    camera.fieldOfView = view.fieldOfView;

    // The texture is given back after the view camera draws, but this runs in both steps of a
    // frame, so the one from the first step can still be held here.
    RenderTexture::ReleaseTemporary(_screenShadowTexture);
    const ivec2 size = ScaledDown({view.PixelWidth(), view.PixelHeight()},
                                  {level.screenShadowHorizDownScale, level.screenShadowVertDownScale});
    _screenShadowTexture = RenderTexture::GetTemporary(size.x, size.y, kScreenDepthBits, _screenShadowTextureFormat0);
    camera.target = _screenShadowTexture;
    // The texture may be scaled unevenly, so its own shape would not do.
    camera.fixedAspect = view.Aspect();
    camera.SetReplacementShader(level.screenShadowShader, level.screenShadowShaderReplacementTag);
    Graphics::Globals().SetVector("_ShadowCascadeCenters", level.shadowCascadeCenters);
    Graphics::Globals().SetVector("_ShadowCascadeSqHalfSizes", level.shadowCascadeSqHalfSizes);
}

void ShadowController::PostScreenShadowRender() {
    const LOD& level = Level();
    if (_screenShadowTexture) {
        if (level.screenShadowBlurPassIndex0 > LOD::kNoBlur) {
            BlurScreenShadow(level.screenShadowBlurPassIndex0,
                             {level.screenShadowBlurHorizDownScale0, level.screenShadowBlurVertDownScale0},
                             level.screenShadowBlurParams0, _screenShadowTextureFormat1);
            // The second blur works on the result of the first, so it is not run alone.
            if (level.screenShadowBlurPassIndex1 > LOD::kNoBlur)
                BlurScreenShadow(level.screenShadowBlurPassIndex1,
                                 {level.screenShadowBlurHorizDownScale1, level.screenShadowBlurVertDownScale1},
                                 level.screenShadowBlurParams1, _screenShadowTextureFormat);
        }
        // Published after the blurs, because each of them replaces the texture and releases the
        // one before.
        Graphics::Globals().SetTexture(kScreenShadowName, _screenShadowTexture);
    }
    Graphics::SetActiveTarget(nullptr);
    // Undoes the disabling in PreShadowMapsRender, which is meant for one step. That method does
    // not enable a camera when its turn comes, so without this a skipped cascade would stay off.
    for (int index = 1; index < level.cascadeCount; ++index)
        _cascades[index].camera->SetEnabled(true);
}

void ShadowController::BlurScreenShadow(int pass, ivec2 downScale, const vec4& params, TextureFormat format) {
    // The shifts apply to the texture as it is now, not to the view: 960 x 540 with shifts (1, 1)
    // becomes 480 x 270, and a second blur starts from there.
    const ivec2 size = ScaledDown({_screenShadowTexture->Width(), _screenShadowTexture->Height()}, downScale);
    RenderTexturePtr blurred = RenderTexture::GetTemporary(size.x, size.y, 0, format);
    if (_screenShadowBlurMaterial)
        _screenShadowBlurMaterial->SetVector("_Params", params);
    Graphics::Blit(_screenShadowTexture, blurred, _screenShadowBlurMaterial, pass);
    RenderTexture::ReleaseTemporary(_screenShadowTexture);
    _screenShadowTexture = std::move(blurred);
}

void ShadowController::PostMainCameraRender() {
    ReleaseScreenShadowTexture();
}

void ShadowController::ReleaseScreenShadowTexture() {
    if (!_screenShadowTexture)
        return;
    // Withdrawn before the release, so that no material reads a temporary texture that may already
    // serve another use.
    Graphics::Globals().SetTexture(kScreenShadowName, nullptr);
    RenderTexture::ReleaseTemporary(_screenShadowTexture);
}

} // namespace qv
