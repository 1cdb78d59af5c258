// Depth of the shadow casters. The slope-scaled offset keeps a surface from shadowing itself.
#pragma depthoffset 2 2
#include "include/Geometry.glsl"

#ifdef VERTEX
void main() { gl_Position = _ViewProjection * (ModelMatrix() * vec4(a_position, 1.0)); }
#else
void main() { o_color = vec4(0.0); }
#endif
