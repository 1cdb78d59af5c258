#include "platform/graphics/Mesh.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace qv {
namespace {

bool SameBits(const auto& a, const auto& b) {
    return std::memcmp(&a, &b, sizeof(a)) == 0;
}

TEST(MeshData, SharedIndicesKeepEachCornerWhereItWasAndShareOnlyWhatLooksTheSame) {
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
    // Its first corner is one of the triangles', its second differs from another only in its uv.
    const auto corner = [](vec3 position, vec2 uv) { return Vertex{position, {0, -1, 0}, {}, uv}; };
    mesh.AddQuad(corner({1, 0, 0}, {0, 0}), corner({0, 0, 1}, {1, 0}), corner({5, 0, 5}, {1, 1}),
                 corner({6, 0, 6}, {0, 1}));

    struct Case {
        const char* name;
        std::vector<std::uint32_t> shared;
        bool positionOnly;
        std::size_t vertices;
    };
    // A box's faces meet only at their places.
    const Case cases[] = {{"identical", mesh.IdenticalIndices(), false, 24 + 24 + 24 + 3 + 1 + 3},
                          {"by position", mesh.PositionIndices(), true, 8 + 8 + 8 + 3 + 1 + 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_EQ(test.shared.size(), mesh.indices.size());
        for (std::size_t i = 0; i < test.shared.size(); ++i) {
            const Vertex& own = mesh.vertices[mesh.indices[i]];
            const Vertex& used = mesh.vertices[test.shared[i]];
            EXPECT_TRUE(SameBits(own.position, used.position)) << i;
            EXPECT_EQ(own.joint, used.joint) << i;
            const bool restAlike =
                SameBits(own.normal, used.normal) && SameBits(own.color, used.color) && SameBits(own.uv, used.uv);
            EXPECT_TRUE(restAlike || test.positionOnly) << i;
            EXPECT_LE(test.shared[i], mesh.indices[i]) << "the first vertex of its kind, " << i;
        }
        EXPECT_EQ(std::set(test.shared.begin(), test.shared.end()).size(), test.vertices);
    }
    EXPECT_TRUE(MeshData{}.PositionIndices().empty());
}

} // namespace
} // namespace qv
