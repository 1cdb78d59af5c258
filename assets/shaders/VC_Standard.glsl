// Opaque, lit vertex colours, tinted all over by _FirstColor. The alpha of that colour is how strongly it tints.
#pragma property _FirstColor 1 1 1 1
#include "include/Geometry.glsl"

#ifdef VERTEX
uniform vec4 _FirstColor;
vec3 Albedo() { return a_color.rgb * mix(vec3(1.0), _FirstColor.rgb, _FirstColor.a); }
float Highlight(vec3 position, vec3 normal, vec3 toSun) { return 0.0; }
#endif

#include "include/LitSurface.glsl"
