// The body of the unlit shaders: vertex colour x _Color x _MainTex, its alpha scaled by _Alpha.
#pragma property _Color 1 1 1 1
#pragma property _Alpha 1
#pragma optional _MainTex
#include "include/Geometry.glsl"
#include "include/Fog.glsl"

VARYING vec4 v_color;
VARYING vec3 v_uvAndFog;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Alpha;

void main() {
    gl_Position = _ViewProjection * (ModelMatrix() * vec4(a_position, 1.0));
    v_color = a_color * vec4(_Color.rgb, _Color.a * _Alpha);
    v_uvAndFog = vec3(a_uv, FogAmount(gl_Position));
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 color = v_color;
#ifdef HAS_MainTex
    color *= texture(_MainTex, v_uvAndFog.xy);
#endif
#if defined(FADES_IN_FOG)
    o_color = vec4(color.rgb, color.a * clamp(1.0 - v_uvAndFog.z, 0.0, 1.0));
#elif defined(OPAQUE)
    o_color = vec4(ApplyFog(color.rgb, v_uvAndFog.z), 1.0);
#else
    o_color = vec4(ApplyFog(color.rgb, v_uvAndFog.z), color.a);
#endif
}
#endif
