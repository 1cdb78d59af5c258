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

TEST(MeshData, CellsHoldEachTriangleOnceInItsOrderInsideTheirBoxes) {
    // A field of 40 by 40 quads in x and z, with a few tall spikes, shuffled in the order they are added.
    MeshData mesh;
    for (int i = 0; i < 1600; ++i) {
        const int x = (i * 37) % 40;
        const int z = i / 40;
        mesh.AddQuad(vec3(x, 0, z), vec3(x, 0, z + 1), vec3(x + 1, i % 97 == 0 ? 5 : 0, z + 1), vec3(x + 1, 0, z), {});
    }
    const MeshCells cells = mesh.Cells();

    ASSERT_GT(cells.cells.size(), 1U);
    ASSERT_EQ(cells.triangles.size(), 3200U);
    EXPECT_EQ(std::set<std::uint32_t>(cells.triangles.begin(), cells.triangles.end()).size(), 3200U);
    std::uint32_t next = 0;
    for (const MeshCell& cell : cells.cells) {
        EXPECT_EQ(cell.firstIndex, next);
        EXPECT_GT(cell.indexCount, 0U);
        next = cell.firstIndex + cell.indexCount;
        for (std::uint32_t i = cell.firstIndex / 3; i < next / 3; ++i) {
            if (i > cell.firstIndex / 3) {
                EXPECT_LT(cells.triangles[i - 1], cells.triangles[i]);
            }
            for (int k = 0; k < 3; ++k)
                EXPECT_TRUE(cell.bounds.Contains(mesh.vertices[mesh.indices[cells.triangles[i] * 3 + k]].position));
        }
        // About 64 triangles to a cell: none spans the field.
        EXPECT_LT(cell.bounds.Size().x * cell.bounds.Size().z, 40.0f * 40 / 4);
    }
    EXPECT_EQ(next, 9600U);

    const std::vector<std::uint32_t> reordered = cells.Reordered(mesh.indices);
    ASSERT_EQ(reordered.size(), mesh.indices.size());
    for (std::size_t i = 0; i < cells.triangles.size(); ++i)
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(reordered[i * 3 + k], mesh.indices[std::size_t(cells.triangles[i]) * 3 + k]);
}

} // namespace
} // namespace qv
