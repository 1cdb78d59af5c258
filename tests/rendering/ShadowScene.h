#pragma once

#include "platform/graphics/Renderer.h"
#include "rendering/shadows/CameraShadows.h"

namespace qv {

/// A sun with one level of detail and a camera, for a fixture to adjust before it switches the shadows on.
struct ShadowScene {
    using LOD = ShadowCollector::LOD;
    using Schedule = ShadowCollector::CascadeSkipParams;
    using Variant = ShadowCollector::ShadowMapsVariant;

    static constexpr int kMapSize = 512;

    struct PackingCase {
        int cascades;
        Schedule schedule;
        Variant variant;
        /// After "CUSTOM_SHADOW_MAPS_".
        std::string keyword;
        /// For each cascade, the number of its texture.
        std::string maps;
        /// Which offsets are published beside the first; 0 for none.
        int offsets;
    };

    // clang-format off
    static inline const PackingCase kPackings[] = {
        {1, {2, 2, 2, 0, 0}, Variant::One,     "",      "0",    0},
        {2, {0, 5, 5, 0, 0}, Variant::One,     "",      "00",   0},
        {2, {1, 0, 0, 0, 0}, Variant::Two0,    "2_0",   "01",   0},
        {3, {0, 0, 3, 5, 0}, Variant::One,     "",      "000",  0},
        {3, {2, 2, 0, 0, 1}, Variant::Two0,    "2_0",   "011",  1},
        {3, {0, 1, 0, 0, 0}, Variant::Two01,   "2_01",  "001",  1},
        {3, {2, 2, 2, 1, 1}, Variant::Three,   "3",     "012",  0},
        {4, {0, 0, 0, 0, 1}, Variant::One,     "",      "0000", 0},
        {4, {2, 2, 2, 0, 0}, Variant::Two0,    "2_0",   "0111", 1},
        {4, {0, 0, 0, 5, 5}, Variant::Two01,   "2_01",  "0011", 0},
        {4, {0, 0, 4, 0, 1}, Variant::Two012,  "2_012", "0001", 1},
        {4, {2, 3, 3, 0, 0}, Variant::Three,   "3",     "0122", 2},
        {4, {0, 0, 0, 5, 0}, Variant::Three01, "3_01",  "0012", 1},
        {4, {2, 2, 2, 0, 1}, Variant::Three12, "3_12",  "0112", 1},
        {4, {2, 2, 2, 1, 2}, Variant::Four,    "4",     "0123", 0},
    };
    // clang-format on

    ShadowScene() {
        sun.Object().SetEuler({45, 90, 0});
        camera.Object().Place({0, 6, 0}, FromEuler(25, 0, 0));
        collector._sceneBoundsMin = {-100, -5, -100};
        collector._sceneBoundsMax = {100, 20, 100};
        lod.shadowMapCascadeWidth = lod.shadowMapCascadeHeight = kMapSize;
        lod.shadowMapShader = Shader::Find("Shadows/CasterDepth");
        lod.shadowMapShaderReplacementTag = kShadowCasterTag;
        lod.screenShadowShader = Shader::Find("Shadows/ScreenTerm");
        lod.screenShadowShaderReplacementTag = kShadowReceiverTag;
        lod.screenShadowBlurShader = Shader::Find("Shadows/Blur");
        lod.shadowCastersLayerMask = lod.shadowRecieversLayerMask = kAllLayers;
        lod.shadowBias = 0.05f;
        SetCascades(4);
    }

    /// The last one ends at 40, and each one before it 10 nearer.
    void SetCascades(int count) {
        float* const ranges[] = {&lod.shadowRange0, &lod.shadowRange1, &lod.shadowRange2, &lod.shadowRange3};
        for (int i = 0; i < 4; ++i)
            *ranges[i] = i < count ? 40 - 10 * (count - 1 - i) : 0;
    }

    /// Starts afresh with `lod` as it is now; the shadows come with the next frame.
    void RestartComponent() {
        collector._lods = {lod};
        if (!shadows)
            shadows = camera.Object().Add<CameraShadows>();
        shadows->SetEnabled(false);
        shadows->defaultShadowCollector = collector;
        shadows->SetEnabled(true);
    }

    static Camera& CascadeCamera(int cascade) {
        return *Handle<SceneObject>(SceneObject::Find(fmt::format("ShadowMapCamera{}", cascade)))->Get<Camera>();
    }

    Light& sun = SceneObject::Create("Sun").Add<Light>();
    ShadowCollector& collector = sun.Object().Add<ShadowCollector>();
    Camera& camera = SceneObject::Create("View").Add<Camera>();
    Handle<CameraShadows> shadows;
    LOD lod;
};

} // namespace qv
