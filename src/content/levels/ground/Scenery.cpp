/*
 * Sorts triangles by the square of ground they belong to, then turns each square into at most
 * three renderers; Build empties the collection, so everything must be added before it.
 */
#include "content/levels/ground/Scenery.h"

#include "content/models/ModelMesh.h"

namespace qv::content {
namespace {

constexpr float kPlainBeyond = 55;
constexpr float kTrimWithin = 42;

} // namespace

Scenery::Chunk& Scenery::ChunkAt(vec2 at) {
    // Rounding down, not towards zero, keeps the cells on both sides of the origin apart: with
    // chunks of 24, x = -1 falls in cell -1 and x = 1 in cell 0.
    const ivec2 cell = glm::floor(at / kChunkSize);
    return m_chunks[{cell.x, cell.y}];
}

void Scenery::Add(const Prop& prop, const mat4& place) {
    Chunk& chunk = ChunkAt({place[3].x, place[3].z});
    chunk.bodies.Append(ToMeshData(prop.body), place);
    // A prop without a far version adds its full body here, or it would vanish beyond
    // kPlainBeyond.
    chunk.farBodies.Append(ToMeshData(prop.far.IsEmpty() ? prop.body : prop.far), place);
    chunk.trim.Append(ToMeshData(prop.trim), place);
}

void Scenery::Build(SceneObject& parent, const MaterialPtr& material) {
    const auto show = [&](const char* name, MeshData& triangles, bool castsShadows) -> MeshRenderer* {
        if (triangles.indices.empty())
            return nullptr;
        auto& renderer = parent.AddChild(name).Add<MeshRenderer>(Mesh::Create(std::move(triangles)), material);
        renderer.castsShadows = castsShadows;
        return &renderer;
    };
    for (auto& [cell, chunk] : std::exchange(m_chunks, {})) {
        show("Ground", chunk.ground, false);
        if (MeshRenderer* bodies = show("Props", chunk.bodies, true))
            bodies->SetFarMesh(Mesh::Create(std::move(chunk.farBodies)), kPlainBeyond);
        if (MeshRenderer* trim = show("Trim", chunk.trim, false))
            trim->maxDistance = kTrimWithin;
    }
}

} // namespace qv::content
