// A gradient on the far plane, drawn after the opaque objects so that only uncovered pixels are shaded.
#pragma cull off
#pragma depthwrite off

VARYING vec3 v_ray;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
uniform mat4 _ClipToRay;

void main() {
    gl_Position = vec4(a_position.xy, 0.999999, 1.0);
    v_ray = (_ClipToRay * vec4(a_position.xy, 1.0, 1.0)).xyz;
}
#else
uniform vec3 _SkyZenith;
uniform vec3 _SkyHorizon;

void main() {
    float belowZenith = 1.0 - clamp(v_ray.y * inversesqrt(dot(v_ray, v_ray)) * 1.05 - 0.05, 0.0, 1.0);
    o_color = vec4(mix(_SkyZenith, _SkyHorizon, belowZenith * belowZenith * belowZenith), 1.0);
}
#endif
