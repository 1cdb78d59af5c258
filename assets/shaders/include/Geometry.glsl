// Vertex inputs and the step from model space to the world, for plain and jointed meshes.
#pragma keywords JOINTS

#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;

uniform mat4 _ViewProjection;

#ifdef JOINTS
layout(location = 4) in float a_joint;
uniform mat4 _Joints[MAX_JOINTS];
mat4 ModelMatrix() { return _Joints[int(a_joint)]; }
#else
uniform mat4 _Model;
mat4 ModelMatrix() { return _Model; }
#endif

// Dividing by the squared scale keeps normals upright on stretched models without a second matrix.
vec3 WorldNormal(mat4 model) {
    mat3 axes = mat3(model);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (a_normal / squaredScale));
}

// Projectors draw a surface again and must land on exactly the same depth.
invariant gl_Position;
#endif
