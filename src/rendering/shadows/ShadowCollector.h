#pragma once

#include "platform/graphics/Shader.h"
#include "platform/scene/Component.h"

#include <array>

namespace qv {

/// The settings of a scene's cascaded shadows. It sits on the object of the light that casts them and does nothing
/// itself: a CameraShadows copies it when activated.
class ShadowCollector : public Component {
public:
    static constexpr int kMaxCascades = 4;

    /// How many textures hold the cascades, and which cascades share one.
    enum class ShadowMapsVariant { One, Two0, Two01, Two012, Three, Three01, Three12, Four };
    enum class PCFMode { Off, PCF4, PCF4Far };
    enum class CascadeSkipMode { Regular, Fast, UltraFast };

    /// A box in light space, or what to add to each side of one.
    struct ShadowVolume {
        float left = 0, right = 0, bottom = 0, top = 0, near = 0, far = 0;
    };

    /// How many frame steps cascades 1 to 3 skip between two drawings, and the phase of 2 and 3 against 1. There are
    /// two frame steps in a frame.
    struct CascadeSkipParams {
        int skipCount1 = 0, skipCount2 = 0, skipCount3 = 0, skipOffset2 = 0, skipOffset3 = 0;
    };

    /// One level of detail. The controller works out the fields marked "computed" in its own copy.
    struct LOD {
        /// Computed.
        int cascadeCount = 0;
        /// Computed: the view's projection, limited to each cascade's slice of depth.
        mat4 cameraShadowsRangeProjectionMatrix0, cameraShadowsRangeProjectionMatrix1;
        mat4 cameraShadowsRangeProjectionMatrix2, cameraShadowsRangeProjectionMatrix3;
        /// Computed: each slice's negated middle and squared half extent, in projected depth.
        vec4 shadowCascadeCenters, shadowCascadeSqHalfSizes;
        /// Degrees of turn in one frame step that bring in the other schedules. The controller's copy holds their
        /// cosines, or -1 in the first when turning makes no difference.
        float fastCameraRotationSpeed = 0, ultraFastCameraRotationSpeed = 0;
        /// The regular schedule also decides the packing.
        CascadeSkipParams cascadeRegularSkipParams, cascadeFastSkipParams, cascadeUltraFastSkipParams;
        /// The view depth at which each cascade ends. They are used for as long as these rise; a first range of 0.01
        /// or less switches the shadows off.
        float shadowRange0 = 0, shadowRange1 = 0, shadowRange2 = 0, shadowRange3 = 0;
        ShadowVolume shadowVolumeCorrection0, shadowVolumeCorrection1, shadowVolumeCorrection2, shadowVolumeCorrection3;
        /// Computed.
        float maxShadowRange = 0;
        int shadowMapCascadeWidth = 0, shadowMapCascadeHeight = 0;
        ShaderPtr shadowMapShader;
        std::string shadowMapShaderReplacementTag;
        /// World units towards the light.
        float shadowBias = 0;
        LayerMask shadowCastersLayerMask = 0, shadowRecieversLayerMask = 0;
        ShaderPtr screenShadowShader;
        std::string screenShadowShaderReplacementTag;
        /// Down-scales are right shifts of the size of the texture before.
        int screenShadowHorizDownScale = 0, screenShadowVertDownScale = 0;
        ShaderPtr screenShadowBlurShader;
        /// A pass index of -1 draws all passes, and a lower one skips the blur.
        int screenShadowBlurPassIndex0 = kNoBlur;
        int screenShadowBlurHorizDownScale0 = 0, screenShadowBlurVertDownScale0 = 0;
        vec4 screenShadowBlurParams0;
        int screenShadowBlurPassIndex1 = kNoBlur;
        int screenShadowBlurHorizDownScale1 = 0, screenShadowBlurVertDownScale1 = 0;
        vec4 screenShadowBlurParams1;
        PCFMode pcfMode = PCFMode::Off;
        /// Carried, not acted upon.
        int minQualityLevel = 0, qualityLevel = 0;
        /// The share of the sunlight that a shadow leaves; its alpha is the shadow's strength.
        Color shadowColor = kBlack;
        /// Computed.
        ShadowMapsVariant shadowMapsVariant = ShadowMapsVariant::One;

        static constexpr int kNoBlur = -2;

        float Range(int cascade) const;
        mat4& RangeProjection(int cascade);
        ShadowVolume& Correction(int cascade);
        const CascadeSkipParams& Schedule(CascadeSkipMode mode) const;
        /// The number of ranges that rise, 1 to 4.
        int CountCascades() const;
    };

    std::vector<LOD> _lods;
    /// The world-space box that holds every caster and receiver, with a unit to spare.
    vec3 _sceneBoundsMin, _sceneBoundsMax;
};

} // namespace qv
