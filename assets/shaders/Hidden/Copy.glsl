#include "include/FullScreen.glsl"

#ifdef FRAGMENT
void main() { o_color = Tap(vec2(0.0)); }
#endif
