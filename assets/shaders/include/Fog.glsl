// Linear fog by view depth. The amount is interpolated unclamped, so it is exact on large triangles too.
#pragma keywords NO_FOG

#ifdef VERTEX
uniform vec2 _FogParams;
float FogAmount(vec4 clipPosition) {
#ifdef NO_FOG
    return 0.0;
#else
    return clipPosition.w * _FogParams.x + _FogParams.y;
#endif
}
#else
uniform vec3 _FogColor;
vec3 ApplyFog(vec3 color, float amount) { return mix(color, _FogColor, clamp(amount, 0.0, 1.0)); }
#endif
