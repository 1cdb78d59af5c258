// Geometry given in pixels: vertex colour x _MainTex, alpha-blended over everything.
#pragma blend alpha
#pragma cull off
#pragma depthtest off
#pragma optional _MainTex
#include "include/Geometry.glsl"

VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(a_position.xy, 0.0, 1.0);
    v_color = a_color;
    v_uv = a_uv;
}
#else
uniform sampler2D _MainTex;

void main() {
#ifdef HAS_MainTex
    o_color = v_color * texture(_MainTex, v_uv);
#else
    o_color = v_color;
#endif
}
#endif
