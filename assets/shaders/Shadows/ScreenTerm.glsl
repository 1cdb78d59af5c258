// How much of the sun reaches each pixel of the receivers: 1 lit, 0 in shadow.
#pragma keywords CUSTOM_SHADOWS_CASCADES_2 CUSTOM_SHADOWS_CASCADES_3 CUSTOM_SHADOWS_CASCADES_4
#pragma keywords CUSTOM_SHADOW_MAPS_2_0 CUSTOM_SHADOW_MAPS_2_01 CUSTOM_SHADOW_MAPS_2_012 CUSTOM_SHADOW_MAPS_3
#pragma keywords CUSTOM_SHADOW_MAPS_3_01 CUSTOM_SHADOW_MAPS_3_12 CUSTOM_SHADOW_MAPS_4
#pragma keywords CUSTOM_SHADOWS_PCF4 CUSTOM_SHADOWS_PCF4_FAR
#include "include/Geometry.glsl"

#if defined(CUSTOM_SHADOWS_CASCADES_4)
#define CASCADES 4
#elif defined(CUSTOM_SHADOWS_CASCADES_3)
#define CASCADES 3
#elif defined(CUSTOM_SHADOWS_CASCADES_2)
#define CASCADES 2
#else
#define CASCADES 1
#endif

// xyz: the world position; w: the depth in the measure of _ShadowCascadeCenters.
VARYING vec4 v_worldAndDepth;
VARYING float v_fade;

#ifdef VERTEX
uniform mat4 _Projection;
uniform vec3 _ToSun;
uniform float _CustomShadowBias;

const float kFadeShare = 0.15;

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    gl_Position = _ViewProjection * world;
    // The bias is in world units, towards the sun, so it is the same in every cascade.
    v_worldAndDepth = vec4(world.xyz + _ToSun * _CustomShadowBias, _Projection[2][2] * gl_Position.w + _Projection[3][2]);
    // Shadows fade over the last stretch of their range, so that they do not end in a line.
    float range = _Projection[3][2] / (_Projection[2][2] + 1.0);
    v_fade = (gl_Position.w / range - (1.0 - kFadeShare)) / kFadeShare;
}
#else
uniform sampler2DShadow _CustomShadowMap0, _CustomShadowMap1, _CustomShadowMap2, _CustomShadowMap3;
uniform mat4 _World2CustomShadow0, _World2CustomShadow1, _World2CustomShadow2, _World2CustomShadow3;
uniform vec4 _CustomPCFOffsets0, _CustomPCFOffsets1, _CustomPCFOffsets2;
uniform vec4 _ShadowCascadeCenters;
uniform vec4 _ShadowCascadeSqHalfSizes;

// kMapOf: which texture holds each cascade. A texture without offsets of its own has the size of the first.
#if defined(CUSTOM_SHADOW_MAPS_2_0)
#define MAPS 2
const ivec4 kMapOf = ivec4(0, 1, 1, 1);
#define OFFSETS_1 (CASCADES > 2 ? _CustomPCFOffsets1 : _CustomPCFOffsets0)
#elif defined(CUSTOM_SHADOW_MAPS_2_01)
#define MAPS 2
const ivec4 kMapOf = ivec4(0, 0, 1, 1);
#define OFFSETS_1 (CASCADES == 3 ? _CustomPCFOffsets1 : _CustomPCFOffsets0)
#elif defined(CUSTOM_SHADOW_MAPS_2_012)
#define MAPS 2
const ivec4 kMapOf = ivec4(0, 0, 0, 1);
#define OFFSETS_1 _CustomPCFOffsets1
#elif defined(CUSTOM_SHADOW_MAPS_3)
#define MAPS 3
const ivec4 kMapOf = ivec4(0, 1, 2, 2);
#define OFFSETS_1 _CustomPCFOffsets0
#define OFFSETS_2 (CASCADES == 4 ? _CustomPCFOffsets2 : _CustomPCFOffsets0)
#elif defined(CUSTOM_SHADOW_MAPS_3_01)
#define MAPS 3
const ivec4 kMapOf = ivec4(0, 0, 1, 2);
#define OFFSETS_1 _CustomPCFOffsets1
#define OFFSETS_2 _CustomPCFOffsets1
#elif defined(CUSTOM_SHADOW_MAPS_3_12)
#define MAPS 3
const ivec4 kMapOf = ivec4(0, 1, 1, 2);
#define OFFSETS_1 _CustomPCFOffsets1
#define OFFSETS_2 _CustomPCFOffsets0
#elif defined(CUSTOM_SHADOW_MAPS_4)
#define MAPS 4
const ivec4 kMapOf = ivec4(0, 1, 2, 3);
#define OFFSETS_1 _CustomPCFOffsets0
#define OFFSETS_2 _CustomPCFOffsets0
#else
#define MAPS 1
const ivec4 kMapOf = ivec4(0);
#endif

float Compare(sampler2DShadow map, vec3 at) { return textureLod(map, at, 0.0); }

float CompareFour(sampler2DShadow map, vec3 at, vec4 offsets) {
    return 0.25 * (Compare(map, at + vec3(offsets.xy, 0.0)) + Compare(map, at - vec3(offsets.xy, 0.0)) +
                   Compare(map, at + vec3(offsets.zw, 0.0)) + Compare(map, at - vec3(offsets.zw, 0.0)));
}

// PCF4 filters the nearest texture, where edges are seen from close by; PCF4_FAR filters the farther ones as well.
#if defined(CUSTOM_SHADOWS_PCF4) || defined(CUSTOM_SHADOWS_PCF4_FAR)
#define NEAR_TERM(map, at, offsets) CompareFour(map, at, offsets)
#else
#define NEAR_TERM(map, at, offsets) Compare(map, at)
#endif
#ifdef CUSTOM_SHADOWS_PCF4_FAR
#define FAR_TERM(map, at, offsets) CompareFour(map, at, offsets)
#else
#define FAR_TERM(map, at, offsets) Compare(map, at)
#endif

void main() {
    vec4 world = vec4(v_worldAndDepth.xyz, 1.0);
    vec4 fromCentres = v_worldAndDepth.w + _ShadowCascadeCenters;
    // Depth falls with distance: a pixel is past a slice when it is outside it on the negative side.
    bvec4 past = greaterThan(-fromCentres * abs(fromCentres), _ShadowCascadeSqHalfSizes);

    vec3 at = (_World2CustomShadow0 * world).xyz;
    int map = 0;
#if CASCADES > 1
    if (past.x) { at = (_World2CustomShadow1 * world).xyz; map = kMapOf.y; }
#endif
#if CASCADES > 2
    if (past.y) { at = (_World2CustomShadow2 * world).xyz; map = kMapOf.z; }
#endif
#if CASCADES > 3
    if (past.z) { at = (_World2CustomShadow3 * world).xyz; map = kMapOf.w; }
#endif

    float lit = NEAR_TERM(_CustomShadowMap0, at, _CustomPCFOffsets0);
#if MAPS > 1
    if (map == 1) lit = FAR_TERM(_CustomShadowMap1, at, OFFSETS_1);
#endif
#if MAPS > 2
    if (map == 2) lit = FAR_TERM(_CustomShadowMap2, at, OFFSETS_2);
#endif
#if MAPS > 3
    if (map == 3) lit = FAR_TERM(_CustomShadowMap3, at, _CustomPCFOffsets0);
#endif
    bool covered = all(lessThan(abs(at.xy - 0.5), vec2(0.5)));
    o_color = vec4(covered ? max(lit, v_fade) : 1.0);
}
#endif
