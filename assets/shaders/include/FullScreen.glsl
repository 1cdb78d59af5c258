// The vertex stage of a copy: one triangle that covers the target, and the source in _MainTex.
#pragma cull off
#pragma depthtest off

VARYING vec2 v_uv;

#ifdef VERTEX
layout(location = 0) in vec3 a_position;

void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
    v_uv = a_position.xy * 0.5 + 0.5;
}
#else
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;

vec4 Tap(vec2 offsetInTexels) { return textureLod(_MainTex, v_uv + offsetInTexels * _TexelSize, 0.0); }
#endif
