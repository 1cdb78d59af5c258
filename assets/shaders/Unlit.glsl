// Opaque and self-lit.
#pragma tags ShadowCaster
#define OPAQUE
#include "include/UnlitSurface.glsl"
