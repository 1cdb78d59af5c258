// Softens the screen-space shadow. _Params.xy is the tap distance in source texels.
// Pass 0 blurs along that direction, pass 1 over the box that it spans.
#pragma passes 2
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform vec4 _Params;

void main() {
    float lit = 0.5 * (Tap(_Params.xy).r + Tap(-_Params.xy).r);
#if PASS == 1
    vec2 across = vec2(_Params.x, -_Params.y);
    lit = 0.5 * lit + 0.25 * (Tap(across).r + Tap(-across).r);
#endif
    o_color = vec4(lit);
}
#endif
