// Darkens what a projector shines on with _Color, shaped by the alpha of _MainTex or, without one, as a round blob.
// Inside a shadow area it fades out, since a shadow does not fall on a shadow.
#pragma blend alpha
#pragma depthwrite off
#pragma property _Color 0 0 0 0.5
#pragma optional _MainTex _GlobalShadowMap
#include "include/Geometry.glsl"

VARYING vec3 v_projected;
VARYING vec2 v_areaUv;

#ifdef VERTEX
uniform mat4 _Projector;
uniform mat4 _GlobalShadowMtx;

void main() {
    vec4 world = ModelMatrix() * vec4(a_position, 1.0);
    gl_Position = _ViewProjection * world;
    v_projected = (_Projector * world).xyz;
    v_areaUv = (_GlobalShadowMtx * world).xy;
}
#else
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _GlobalShadowMap;

void main() {
    vec3 reach = abs(v_projected);
    float cover = max(reach.x, max(reach.y, reach.z)) < 1.0 ? _Color.a : 0.0;
#ifdef HAS_MainTex
    cover *= textureLod(_MainTex, v_projected.xy * 0.5 + 0.5, 0.0).a;
#else
    cover *= clamp(2.0 - 2.0 * dot(v_projected.xy, v_projected.xy), 0.0, 1.0);
#endif
#ifdef HAS_GlobalShadowMap
    cover *= textureLod(_GlobalShadowMap, v_areaUv, 0.0).r;
#endif
    o_color = vec4(_Color.rgb, cover);
}
#endif
