#pragma once

#include "content/levels/kit/Prop.h"
#include "platform/graphics/Renderer.h"

#include <map>

namespace qv::content {

/// Gathers a level's unmoving triangles into square chunks, each drawn in a few calls: its ground, the bodies of its
/// props (plainer in the distance) and their trim (nearby only).
class Scenery {
public:
    static constexpr float kChunkSize = 24;

    void Add(const Prop& prop, const mat4& place);
    /// Where to put world-space triangles that lie flat around `at`; they cast no shadows.
    MeshData& GroundAt(vec2 at) { return ChunkAt(at).ground; }

    /// Hands the triangles over to renderers under `parent`.
    void Build(SceneObject& parent, const MaterialPtr& material);

private:
    struct Chunk {
        MeshData ground;
        MeshData bodies;
        MeshData farBodies;
        MeshData trim;
    };

    Chunk& ChunkAt(vec2 at);

    std::map<std::pair<int, int>, Chunk> m_chunks;
};

} // namespace qv::content
