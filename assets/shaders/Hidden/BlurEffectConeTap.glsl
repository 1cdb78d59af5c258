// The mean of the four taps of a multi-tap copy.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform vec2 _Tap0;
uniform vec2 _Tap1;
uniform vec2 _Tap2;
uniform vec2 _Tap3;

void main() { o_color = 0.25 * (Tap(_Tap0) + Tap(_Tap1) + Tap(_Tap2) + Tap(_Tap3)); }
#endif
