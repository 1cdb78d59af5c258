// Unlit, alpha-blended and two-sided.
#pragma blend alpha
#pragma cull off
#pragma depthwrite off
#include "include/UnlitSurface.glsl"
