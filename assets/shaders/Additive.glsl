// Unlit and two-sided; adds its light to what is behind it.
#pragma blend add
#pragma cull off
#pragma depthwrite off
#define FADES_IN_FOG
#include "include/UnlitSurface.glsl"
