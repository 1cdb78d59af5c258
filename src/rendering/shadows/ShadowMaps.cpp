/*
 * Makes the shadow maps and the light's cameras, and fits each camera's box to its part of the
 * view. In set-up, the textures and areas come first, since the cameras take them as target and
 * viewport; this also stores the light-space matrix and the scene's box in that space. During a
 * frame, UpdateShadowMapCamera intersects a cascade's slice of the view with the scene's box,
 * moves the camera to the result and publishes the matrix that leads from the world into the map.
 */
#include "platform/graphics/Graphics.h"
#include "rendering/shadows/ShadowController.h"
#include "rendering/shadows/ShadowPacking.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace qv {
namespace {

constexpr ShaderName kMapNames[] = {"_CustomShadowMap0", "_CustomShadowMap1", "_CustomShadowMap2", "_CustomShadowMap3"};
constexpr ShaderName kOffsetNames[] = {"_CustomPCFOffsets0", "_CustomPCFOffsets1", "_CustomPCFOffsets2"};
constexpr ShaderName kMatrixNames[] = {"_World2CustomShadow0", "_World2CustomShadow1", "_World2CustomShadow2",
                                       "_World2CustomShadow3"};
constexpr int kDepthBits = 16;
// Cascade 0 gets -5 and cascade 3 gets -2, so that the cascade whose pre-cull fits the others is
// in front of them.
constexpr float kFirstCameraOrder = -5;

mat4 TextureMatrix(const Rect& area) {
    // Takes clip space, -1..1, into the area, and depth into 0..1. For an area from 0.5 to 1
    // across, the centre is 0.75 and the half size 0.25, so x = -1 lands on 0.5 and x = 1 on 1.
    return Compose(vec3(area.Center(), 0.5f), kNoRotation, vec3(area.Size() / 2.0f, 0.5f));
}

void PublishOffsets(ShaderName name, const Texture& map) {
    // Half a texel in texture coordinates: 1/4096 across a map 2048 wide. The lower bound of 1
    // avoids a division by zero. The vector holds two corners around a point, and their negatives
    // are the other two.
    const vec2 halfTexel = 0.5f / glm::max(vec2(map.Width(), map.Height()), 1.0f);
    Graphics::Globals().SetVector(name, {-halfTexel.x, -halfTexel.y, halfTexel.x, -halfTexel.y});
}

} // namespace

Camera& ShadowController::InstantiateCamera(std::string name, Handle<Camera>& slot) {
    // A camera made for an earlier level is used again and merely woken up.
    if (!slot) {
        slot = SceneObject::Create(std::move(name)).Add<Camera>();
        // What Render() would draw with it is replaced by the engine's camera pass before the view camera reads it.
        slot->redrawnBeforeUse = true;
    }
    slot->Object().SetActive(true);
    return *slot;
}

void ShadowController::SetupShadowMapTextures() {
    const LOD& level = Level();
    const ShadowPacking packing(level.cascadeCount, level.shadowMapsVariant);
    // The new set is gathered before the old one is dropped, so that textures of a fitting size
    // can be carried over. With cascades of 1024 x 1024, a map of 2 x 2 cells is 2048 x 2048.
    std::vector<RenderTexturePtr> maps;
    maps.reserve(packing.mapCells.size());
    for (const ivec2& cells : packing.mapCells)
        maps.push_back(
            GetShadowMapTexture(cells.x * level.shadowMapCascadeWidth, cells.y * level.shadowMapCascadeHeight));
    DestroyShadowMaps();

    for (int index = 0; index < level.cascadeCount; ++index) {
        Cascade& cascade = _cascades[index];
        cascade.texture = maps[packing.mapOf[index]];
        cascade.area = packing.areas[index];
        cascade.projectionToShadowMatrix = TextureMatrix(cascade.area);
    }
    for (std::size_t map = 0; map < maps.size(); ++map)
        Graphics::Globals().SetTexture(kMapNames[map], maps[map]);

    // A packing has at most two sizes of texture; the shader knows which offsets go with which.
    PublishOffsets(kOffsetNames[0], *maps[0]);
    const auto& cells = packing.mapCells;
    // The name's number is that of the first map whose size differs from map 0's: for maps of one,
    // one and two cascades it is 2. It cannot reach 3, since four maps hold one cascade each and
    // are all of one size.
    const auto other = std::ranges::find_if(cells, [&](ivec2 size) { return size != cells[0]; });
    if (other != cells.end())
        PublishOffsets(kOffsetNames[other - cells.begin()], *maps[other - cells.begin()]);
}

RenderTexturePtr ShadowController::GetShadowMapTexture(int width, int height) {
    const auto fitting = std::ranges::find_if(_cascades, [&](const Cascade& cascade) {
        return cascade.texture && cascade.texture->Width() == width && cascade.texture->Height() == height;
    });
    if (fitting == _cascades.end())
        return RenderTexture::Create(width, height, kDepthBits, TextureFormat::Depth);

    RenderTexturePtr taken = fitting->texture;
    // Taken away from every cascade that shares it, so that a second map of the same size in this
    // set-up does not get the same texture.
    for (Cascade& cascade : _cascades)
        if (cascade.texture == taken)
            cascade.texture = nullptr;
    return taken;
}

void ShadowController::DestroyShadowMaps() {
    for (Cascade& cascade : _cascades) {
        cascade.texture = nullptr;
        // The cameras refer to the textures too, so their targets are cleared along with the
        // cascades' own.
        if (cascade.camera)
            cascade.camera->target = nullptr;
    }
    // All four names are cleared, as the next packing may use fewer maps than the last.
    for (const ShaderName name : kMapNames)
        Graphics::Globals().SetTexture(name, nullptr);
}

void ShadowController::SetupShadowMapCameras() {
    for (int index = 0; index < ShadowCollector::kMaxCascades; ++index) {
        Cascade& cascade = _cascades[index];
        if (index < Level().cascadeCount) {
            Camera& camera = CommonSetupShadowMapCamera("ShadowMapCamera" + std::to_string(index), cascade.camera);
            camera.target = cascade.texture;
            camera.viewport = cascade.area;
            camera.order = kFirstCameraOrder + float(index);
        } else if (cascade.camera) {
            // The camera is kept asleep for a later level with more cascades.
            cascade.camera->Object().SetActive(false);
        }
    }
}

Camera& ShadowController::CommonSetupShadowMapCamera(std::string name, Handle<Camera>& slot) {
    Camera& camera = InstantiateCamera(std::move(name), slot);
    camera.clearMode = ClearMode::Nothing;
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.fixedAspect = 1;
    camera.nearClip = 0;
    camera.farClip = 2;
    // The settings above and this pose define light space, so they must be complete before the
    // matrix is read. With clip planes at 0 and 2, a point 5 along the light's direction gets the
    // depth 4.
    camera.Object().Place(vec3(0), _light->Object().Rotation());
    _shadowMapBaseViewProjectionMatrix = camera.GetView().WorldToClip();
    // Needs the matrix from the line before; every fit is then limited to this box.
    CalculateSceneShadowVolume();

    camera.layerMask = Level().shadowCastersLayerMask;
    camera.SetReplacementShader(Level().shadowMapShader, Level().shadowMapShaderReplacementTag);
    camera.SetEnabled(true);
    return camera;
}

void ShadowController::CalculateSceneShadowVolume() {
    const Bounds box = Project(_shadowMapBaseViewProjectionMatrix, Bounds{_sceneBoundsMin, _sceneBoundsMax});
    _sceneShadowVolume = {box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z};
}

ShadowController::ShadowVolume ShadowController::FitShadowVolume(int cascade, const mat4& worldToViewCameraMatrix) {
    // Inverted apart: far from the origin, the inverse of their product loses too much precision.
    const mat4 clipToLight = _shadowMapBaseViewProjectionMatrix * glm::inverse(worldToViewCameraMatrix) *
                             glm::inverse(Level().RangeProjection(cascade));
    // The corners of clip space are carried back into the view, on into the world and then into
    // light space, where their bounds enclose the slice.
    const Bounds slice = Project(clipToLight, Bounds{vec3(-1), vec3(1)});
    const ShadowVolume& correction = Level().Correction(cascade);
    const ShadowVolume& scene = _sceneShadowVolume;
    // Each side is moved by its correction and then held inside the scene. A slice from 10 to 30
    // with corrections -2 and 2 becomes 8..32, and a scene ending at 25 cuts it to 8..25. A slice
    // of 40..50 would give 40..25, a negative width that the caller must catch.
    return {
        std::max(slice.min.x + correction.left, scene.left),     std::min(slice.max.x + correction.right, scene.right),
        std::max(slice.min.y + correction.bottom, scene.bottom), std::min(slice.max.y + correction.top, scene.top),
        std::max(slice.min.z + correction.near, scene.near),     std::min(slice.max.z + correction.far, scene.far)};
}

void ShadowController::UpdateShadowMapCamera(int cascade, const mat4& worldToViewCameraMatrix) {
    const Cascade& fitted = _cascades[cascade];
    Camera& camera = *fitted.camera;
    const ShadowVolume box = FitShadowVolume(cascade, worldToViewCameraMatrix);
    const vec3 size(box.right - box.left, box.top - box.bottom, std::abs(box.far - box.near));
    // Rejects a slice beside the scene, whose width or height comes out negative, as well as an
    // empty box. The finite test is for infinity, which would pass as greater than zero.
    const bool usable = size.x > 0 && size.y > 0 && size.z > 0 && IsFinite(size) && fitted.texture->Width() > 0 &&
                        fitted.texture->Height() > 0;

    // A skipped cascade draws nothing, and its matrix puts every point off the map, where the shader leaves it lit.
    camera.layerMask = usable ? Level().shadowCastersLayerMask : 0;
    // Reset first, so that an unusable box does not keep the volume of an earlier fit.
    camera.shadedVolume.reset();
    mat4 worldToShadow(0);
    if (usable) {
        camera.shadedVolume = ShadedVolume(cascade, worldToViewCameraMatrix, size);
        // The camera stands in the middle of the box across and up. A box 8..32 across and 0..12
        // up puts it at 20 and 6, with an orthographic size of 6, which is half the height, and an
        // aspect of 2.
        camera.Object().SetPosition(_right * (box.left + size.x / 2) + _up * (box.bottom + size.y / 2) +
                                    _forward * box.near);
        camera.farClip = size.z;
        camera.orthographicSize = size.y / 2;
        camera.fixedAspect = size.x / size.y;
        // Read after the camera has its new pose and size, or the matrix would belong to the
        // previous fit.
        worldToShadow = fitted.projectionToShadowMatrix * camera.GetView().WorldToClip();
    }
    // Published for an unusable box as well, so that the shader does not go on with the matrix of
    // an older one.
    Graphics::Globals().SetMatrix(kMatrixNames[cascade], worldToShadow);
}

Camera::ShadedVolume ShadowController::ShadedVolume(int cascade, const mat4& worldToViewCameraMatrix, vec3 boxSize) {
    // Casters that shade no point the screen's shadow samples are left out. The samples lie in the view up to the
    // shadows' range, lifted by the bias; filtering reaches a texel beside them; and a cascade drawn every few frames
    // is read in between with a view that has moved by no more than its margin.
    const Cascade& fitted = _cascades[cascade];
    const ShadowVolume& correction = Level().Correction(cascade);
    // The world size of one texel, taking the coarser axis. A box 24 wide in half of a 2048
    // texture has 24 / 1024, about 0.023.
    const float texel = std::max(boxSize.x / (float(fitted.texture->Width()) * fitted.area.Size().x),
                                 boxSize.y / (float(fitted.texture->Height()) * fitted.area.Size().y));
    // The widest outward correction on the four sides. Corrections that only shrink the box count
    // as 0.
    const float moved = std::max({-correction.left, correction.right, -correction.bottom, correction.top, 0.0f});
    const Camera& view = *_viewCamera;
    // The far plane is the shadows' range rather than the view camera's own. With a move of 2, a
    // texel of 0.023 and a bias of -0.05, the margin is about 2.1; the bias counts by size,
    // whatever its sign.
    return {Perspective(view.fieldOfView, view.Aspect(), view.nearClip, Level().maxShadowRange) *
                worldToViewCameraMatrix,
            moved + 2 * texel + std::abs(Level().shadowBias)};
}

void ShadowController::DisableShadowCameras() {
    for (const Cascade& cascade : _cascades)
        if (cascade.camera)
            cascade.camera->Object().SetActive(false);
    // Withdraws the texture now, as the view camera may not draw again to do it.
    ReleaseScreenShadowTexture();
    if (_screenShadowCamera) {
        _screenShadowCamera->target = nullptr;
        _screenShadowCamera->Object().SetActive(false);
    }
}

} // namespace qv
