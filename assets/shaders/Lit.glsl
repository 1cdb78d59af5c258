// Opaque, lit vertex colours, tinted by _Color and by _MainTex when there is one.
#pragma property _Color 1 1 1 1
#include "include/Geometry.glsl"

#ifdef VERTEX
uniform vec4 _Color;
vec3 Albedo() { return a_color.rgb * _Color.rgb; }
float Highlight(vec3 position, vec3 normal, vec3 toSun) { return 0.0; }
#endif

#include "include/LitSurface.glsl"
