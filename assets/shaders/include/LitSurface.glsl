// The body of the lit shaders. Light is worked out per vertex; a pixel only pays for the features its material uses.
// The including shader supplies Albedo() and Highlight().
#pragma tags ShadowCaster ShadowReceiver
#pragma keywords CUSTOM_SHADOWS_SCREEN RECEIVE_SHADOWS
#pragma optional _MainTex _CustomScreenShadow _GlobalShadowMap _DeadZoneParams
#include "include/Fog.glsl"

#if defined(CUSTOM_SHADOWS_SCREEN) && defined(RECEIVE_SHADOWS) && defined(HAS_CustomScreenShadow)
#define SCREEN_SHADOW
#endif
#if defined(SCREEN_SHADOW) || defined(HAS_GlobalShadowMap)
#define SHADOWED
#endif

VARYING vec4 v_colorAndFog;
#ifdef SHADOWED
VARYING vec3 v_sunlight;
#endif
#ifdef HAS_MainTex
VARYING vec2 v_uv;
#endif
#ifdef HAS_GlobalShadowMap
VARYING vec2 v_areaUv;
#endif
#ifdef HAS_DeadZoneParams
VARYING vec2 v_fromZoneCentre;
uniform vec4 _DeadZoneParams;
#endif

#ifdef VERTEX
uniform vec3 _ToSun;
uniform vec3 _SunColor;
uniform vec3 _AmbientSky;
uniform vec3 _AmbientEquator;
uniform vec3 _AmbientGround;
uniform vec4 _ShadowColor0;
uniform mat4 _GlobalShadowMtx;

void main() {
    mat4 model = ModelMatrix();
    vec4 world = model * vec4(a_position, 1.0);
    vec3 normal = WorldNormal(model);
    gl_Position = _ViewProjection * world;

    vec3 albedo = Albedo();
    vec3 ambient = albedo * mix(_AmbientEquator, normal.y > 0.0 ? _AmbientSky : _AmbientGround, abs(normal.y));
    vec3 sunlight = _SunColor * max(dot(normal, _ToSun), 0.0) * (albedo + Highlight(world.xyz, normal, _ToSun));
    v_colorAndFog = vec4(ambient + sunlight, FogAmount(gl_Position));
#ifdef SCREEN_SHADOW
    // What a full shadow takes away: the shadow colour is the share of sunlight that stays, its alpha the strength.
    v_sunlight = sunlight * (1.0 - _ShadowColor0.rgb) * _ShadowColor0.a;
#elif defined(SHADOWED)
    v_sunlight = sunlight;
#endif
#ifdef HAS_MainTex
    v_uv = a_uv;
#endif
#ifdef HAS_GlobalShadowMap
    v_areaUv = (_GlobalShadowMtx * world).xy;
#endif
#ifdef HAS_DeadZoneParams
    v_fromZoneCentre = world.xz - _DeadZoneParams.xz;
#endif
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _CustomScreenShadow;
uniform sampler2D _GlobalShadowMap;
uniform vec4 _ViewportToUv;

const vec3 kDeadZoneColor = vec3(0.62, 0.2, 0.72);
const float kAreaAmbientLoss = 0.25;

void main() {
    vec3 color = v_colorAndFog.rgb;
#ifdef SHADOWED
    float lit = 1.0;
#ifdef SCREEN_SHADOW
    lit = textureLod(_CustomScreenShadow, gl_FragCoord.xy * _ViewportToUv.xy + _ViewportToUv.zw, 0.0).r;
#endif
#ifdef HAS_GlobalShadowMap
    float areaLit = textureLod(_GlobalShadowMap, v_areaUv, 0.0).r;
    color = (color - v_sunlight * (1.0 - min(lit, areaLit))) * (1.0 - kAreaAmbientLoss * (1.0 - areaLit));
#else
    color -= v_sunlight * (1.0 - lit);
#endif
#endif
#ifdef HAS_MainTex
    color *= texture(_MainTex, v_uv).rgb;
#endif
#ifdef HAS_DeadZoneParams
    // Strongest along the border, then an even tint.
    float outside = length(v_fromZoneCentre) - _DeadZoneParams.w;
    color = mix(color, kDeadZoneColor, outside > 0.0 ? max(0.9 - outside * 0.4, 0.38) : 0.0);
#endif
    o_color = vec4(ApplyFog(color, v_colorAndFog.a), 1.0);
}
#endif
