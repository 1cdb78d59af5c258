/*
 * Gathers the renderers that can be merged into chunks with equal keys, then gives each chunk a
 * child object with a single renderer. Triangles are copied in the root's space, and their source
 * is disabled at once so that nothing is drawn twice.
 */
#include "platform/graphics/StaticMerge.h"

#include "platform/graphics/Renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace platform {
namespace {

struct ChunkKey {
    ivec2 cell;
    MaterialPtr material;
    int layer;
    bool castsShadows;
    bool receivesShadows;
    float maxDistance;

    bool operator==(const ChunkKey&) const = default;
};

struct Chunk {
    ChunkKey key;
    MeshData triangles;
};

bool CanMerge(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.GetMesh() && renderer.GetMaterial() && !renderer.HasFarMesh() &&
           !dynamic_cast<const JointedMeshRenderer*>(&renderer);
}

ChunkKey KeyOf(const MeshRenderer& renderer, float chunkSize) {
    // The center alone decides the cell, so a mesh that crosses a border goes whole into one
    // chunk. Height plays no part. With a chunk size of 32, a center at x -1 and z 40 gives cell
    // (-1, 1); without the floor, -1 would land in cell 0.
    const vec3 cell = glm::floor(renderer.WorldBounds().Center() / chunkSize);
    return {ivec2(cell.x, cell.z), renderer.GetMaterial(),   renderer.Object().Layer(),
            renderer.castsShadows, renderer.receivesShadows, renderer.maxDistance};
}

void AddChunk(SceneObject& root, Chunk chunk) {
    SceneObject& object = root.AddChild("Merged scenery");
    object.SetLayer(chunk.key.layer);
    auto& renderer = object.Add<MeshRenderer>(Mesh::Create(std::move(chunk.triangles)), chunk.key.material);
    renderer.castsShadows = chunk.key.castsShadows;
    renderer.receivesShadows = chunk.key.receivesShadows;
    renderer.maxDistance = chunk.key.maxDistance;
}

} // namespace

int MergeStaticMeshes(SceneObject& root, float chunkSize) {
    // The chunks hang below the root, whose own matrix will be applied to them again when they are
    // drawn.
    const mat4 worldToRoot = glm::inverse(root.WorldMatrix());
    std::vector<Chunk> chunks;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!CanMerge(*renderer))
            continue;
        const ChunkKey key = KeyOf(*renderer, chunkSize);
        auto chunk = std::ranges::find(chunks, key, &Chunk::key);
        // Inserting may move the whole list, so the iterator is taken anew from the result.
        if (chunk == chunks.end())
            chunk = chunks.insert(chunk, {key, {}});
        chunk->triangles.Append(renderer->GetMesh()->Data(), worldToRoot * renderer->Object().WorldMatrix());
        renderer->SetEnabled(false);
    }
    for (Chunk& chunk : chunks)
        AddChunk(root, std::move(chunk));
    return static_cast<int>(chunks.size());
}

} // namespace platform
