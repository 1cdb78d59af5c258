/*
 * Builds the matrices that take world points to clip space and tests boxes against the volume they
 * see. A View supplies the world-to-view part, Perspective or Orthographic the projection, and
 * Frustum reads its planes straight from the product.
 */
#include "platform/graphics/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace platform {

mat4 View::WorldToView() const {
    // The axes are at right angles and of unit length, so the transpose is the inverse rotation.
    const glm::mat3 axes = glm::transpose(glm::mat3(Right(), Up(), -Forward()));
    mat4 matrix(axes);
    matrix[3] = vec4(axes * -position, 1);
    return matrix;
}

mat4 Perspective(float fieldOfView, float aspect, float nearClip, float farClip) {
    const float zoom = 1 / std::tan(glm::radians(fieldOfView) / 2);
    mat4 matrix(0);
    matrix[0][0] = zoom / aspect;
    matrix[1][1] = zoom;
    // With near 1 and far 3 this is -2 and the next term -3: z -1 gives -1 / 1 = -1, and z -3
    // gives 3 / 3 = 1.
    matrix[2][2] = (nearClip + farClip) / (nearClip - farClip);
    matrix[3][2] = 2 * nearClip * farClip / (nearClip - farClip);
    matrix[2][3] = -1;
    return matrix;
}

mat4 Orthographic(float halfHeight, float aspect, float nearClip, float farClip) {
    const float halfWidth = halfHeight * aspect;
    return glm::orthoRH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
}

vec3 Project(const mat4& matrix, vec3 point) {
    const vec4 projected = matrix * vec4(point, 1);
    return vec3(projected) / projected.w;
}

Bounds Project(const mat4& matrix, const Bounds& box) {
    const vec3 first = Project(matrix, box.min);
    Bounds result{first, first};
    // Each bit picks min or max on one axis: corner 5 is max x, min y, max z.
    for (int corner = 1; corner < 8; ++corner)
        result.Include(Project(matrix, glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    return result;
}

Frustum::Frustum(const mat4& worldToClip) {
    // A point is inside while -w <= x, y, z <= w, so each plane is the w row plus or minus
    // another.
    const mat4 rows = glm::transpose(worldToClip);
    m_planes = {rows[3] - rows[2], rows[3] + rows[0], rows[3] - rows[0],
                rows[3] + rows[2], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& box) const {
    const vec3 center = box.Center();
    const vec3 reach = box.max - center;
    return std::ranges::all_of(m_planes, [&](const vec4& plane) {
        // This is the plane's value at the box's farthest corner along its normal. Only the sign
        // counts, so the planes need no unit length.
        return glm::dot(vec3(plane), center) + glm::dot(glm::abs(vec3(plane)), reach) + plane.w >= 0;
    });
}

} // namespace platform
