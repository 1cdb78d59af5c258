#include "platform/graphics/Mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace qv {
namespace {

TEST(MeshData, PositionIndicesKeepEachCornerWhereItWasAndShareOnlyWhatLooksTheSame) {
    MeshData box;
    box.AddBox(vec3(0), vec3(1, 2, 3), {});
    MeshData mesh;
    mesh.Append(box, Compose(vec3(4, 0, 0), kNoRotation, vec3(-1, 1, 1))); // mirrored: the corners change order
    mesh.Append(box);
    MeshData other = box;
    other.SetJoint(1);
    mesh.Append(other); // the same places, but they follow another joint
    mesh.AddTriangle(vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1), {});
    mesh.AddTriangle(vec3(-0.0f, 0, 0), vec3(1, 0, 0), vec3(0, 0, 1), {}); // -0 is not taken for 0

    const std::vector<std::uint32_t> shared = mesh.PositionIndices();
    ASSERT_EQ(shared.size(), mesh.indices.size());
    for (std::size_t i = 0; i < shared.size(); ++i) {
        const Vertex& own = mesh.vertices[mesh.indices[i]];
        const Vertex& used = mesh.vertices[shared[i]];
        EXPECT_EQ(std::memcmp(&own.position, &used.position, sizeof(vec3)), 0) << i;
        EXPECT_EQ(own.joint, used.joint) << i;
        EXPECT_LE(shared[i], mesh.indices[i]) << "the first vertex of its kind, " << i;
    }
    EXPECT_EQ(std::set(shared.begin(), shared.end()).size(), 8 + 8 + 8 + 3 + 1);
    EXPECT_TRUE(MeshData{}.PositionIndices().empty());
}

} // namespace
} // namespace qv
