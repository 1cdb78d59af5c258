// Glossy lit vertex colours with two paint zones, marked by the vertex alpha (kFirstPaintAlpha, kSecondPaintAlpha).
// The alpha of a paint is how much it covers.
#pragma property _FirstColor 1 1 1 0
#pragma property _SecondColor 1 1 1 0
#include "include/Geometry.glsl"

#ifdef VERTEX
uniform vec4 _FirstColor;
uniform vec4 _SecondColor;
uniform vec3 _CameraPosition;

vec3 Albedo() {
    vec4 paint = a_color.a > 0.5 ? _FirstColor : _SecondColor;
    return mix(a_color.rgb, paint.rgb, a_color.a > 0.83 ? 0.0 : paint.a);
}

float Highlight(vec3 position, vec3 normal, vec3 toSun) {
    vec3 halfway = normalize(normalize(_CameraPosition - position) + toSun);
    return 0.3 * pow(max(dot(normal, halfway), 0.0), 24.0);
}
#endif

#include "include/LitSurface.glsl"
