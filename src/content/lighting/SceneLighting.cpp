#include "content/lighting/SceneLighting.h"

#include "platform/graphics/Renderer.h"
#include "rendering/shadows/CameraShadows.h"

namespace qv::content {
namespace {

using LOD = ShadowCollector::LOD;
using PCFMode = ShadowCollector::PCFMode;

constexpr Color kWarmSun = Color::Hex(0xFFF1D6);
constexpr Color kDayHorizon = Color::Hex(0xCDE6F5);
constexpr Color kGarageHorizon = Color::Hex(0xF7DDBB);
/// Room above the scenery for those who jump or glide over it.
constexpr float kHeadroom = 10;

Environment Outdoors(Color zenith, Color horizon, float fogStart, float fogEnd) {
    return {.ambientSky{0.53f, 0.58f, 0.68f},
            .ambientEquator{0.6f, 0.61f, 0.67f},
            .ambientGround{0.44f, 0.42f, 0.4f},
            .skyZenith = zenith,
            .skyHorizon = horizon,
            .fog = true,
            .fogColor = horizon,
            .fogStart = fogStart,
            .fogEnd = fogEnd};
}

/// One cascade, drawn in every frame, with the screen-space shadow at half size.
LOD Shadows(float range, int mapSize, float bias) {
    LOD lod;
    lod.shadowRange0 = range;
    lod.shadowMapCascadeWidth = lod.shadowMapCascadeHeight = mapSize;
    lod.shadowBias = bias;
    // Reach towards the sun for casters that are out of view, and make up for the cameras standing one unit short.
    for (int cascade = 0; cascade < ShadowCollector::kMaxCascades; ++cascade)
        lod.Correction(cascade) = {-0.25f, 0.25f, -0.25f, 0.25f, -60, 2};
    lod.shadowMapShader = Shader::Find("Shadows/CasterDepth");
    lod.shadowMapShaderReplacementTag = kShadowCasterTag;
    lod.screenShadowShader = Shader::Find("Shadows/ScreenTerm");
    lod.screenShadowShaderReplacementTag = kShadowReceiverTag;
    lod.screenShadowBlurShader = Shader::Find("Shadows/Blur");
    lod.shadowCastersLayerMask = lod.shadowRecieversLayerMask = kAllLayers;
    lod.screenShadowHorizDownScale = lod.screenShadowVertDownScale = 1;
    lod.shadowColor = {0.08f, 0.1f, 0.16f};
    return lod;
}

/// Adds a second cascade. It is drawn in every other frame, unless the camera turns faster than its margin covers.
LOD WithFarCascade(LOD lod, float range) {
    constexpr float kMargin = 2;
    lod.shadowRange1 = range;
    lod.shadowVolumeCorrection1 = {-kMargin, kMargin, -kMargin, kMargin, lod.shadowVolumeCorrection0.near, 2 + kMargin};
    lod.cascadeRegularSkipParams.skipCount1 = 3;
    lod.fastCameraRotationSpeed = lod.ultraFastCameraRotationSpeed = 2.5f;
    return lod;
}

LOD Softened(LOD lod) {
    lod.screenShadowBlurPassIndex0 = 1;
    lod.screenShadowBlurParams0 = {0.5f, 0.5f, 0, 0};
    return lod;
}

LOD AtFullSize(LOD lod) {
    lod.screenShadowHorizDownScale = lod.screenShadowVertDownScale = 0;
    lod.pcfMode = PCFMode::PCF4;
    return lod;
}

SceneObject& AddSun(vec3 euler, const Bounds& bounds, LOD best, LOD good) {
    const BuildScope scope;
    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEuler(euler);
    Light& light = sun.Add<Light>();
    light.color = kWarmSun;
    light.intensity = 0.62f;

    auto& collector = sun.Add<ShadowCollector>();
    collector._sceneBoundsMin = bounds.min - 2.0f;
    collector._sceneBoundsMax = bounds.max + vec3(2, kHeadroom, 2);

    auto& director = sun.AddChild("Shadows").Add<ShadowDirector>();
    director.collector = collector;
    director.best = std::move(best);
    director.good = std::move(good);
    return director.Object();
}

} // namespace

SceneObject& AddBattleLighting(const Bounds& levelBounds) {
    Environment& daylight = Environment::Current();
    daylight = Outdoors(Color::Hex(0x3E8FE8), kDayHorizon, 88, 150);
    // Rooms and the shaded sides of houses have no other light than this.
    daylight.ambientSky = {0.57f, 0.61f, 0.7f};
    daylight.ambientEquator = {0.71f, 0.7f, 0.73f};
    daylight.ambientGround = {0.66f, 0.62f, 0.56f};
    return AddSun({52, 38, 0}, levelBounds, AtFullSize(WithFarCascade(Shadows(14, 1536, 0.03f), 60)),
                  WithFarCascade(Shadows(11, 1024, 0.03f), 42));
}

SceneObject& AddGarageLighting(const Bounds& stageBounds, vec3 sunEuler) {
    Environment::Current() = Outdoors(Color::Hex(0x4C94DC), kGarageHorizon, 35, 120);
    // Seen this close, a half-size shadow would bleed over the model's outline.
    return AddSun(sunEuler, stageBounds, Softened(AtFullSize(WithFarCascade(Shadows(7, 2048, 0.02f), 30))),
                  AtFullSize(WithFarCascade(Shadows(7, 1024, 0.02f), 30)));
}

} // namespace qv::content
