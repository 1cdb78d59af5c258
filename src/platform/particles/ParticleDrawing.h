#pragma once

#include "platform/particles/ParticleEmitter.h"

// How particles become triangles. Internal to the particles.
namespace platform {

/// One of four shared materials: all looks lie in one texture, so that emitters fall into few batches.
const MaterialPtr& ParticleMaterial(const ParticleSettings& settings);

/// In world space.
struct FlatParticle {
    vec3 position;
    /// From the position to the end of the streak.
    vec3 tail;
    float size;
    float roll;
    Color color;
    ParticleLook look;
};

void AddFlatParticle(MeshData& batch, const View& view, const FlatParticle& particle);
/// Stands in for a mesh particle that is too small on the screen for its shape to matter: a few triangles that face
/// the camera and are lit like a ball. False, with nothing added, for a larger one.
bool AddDistantMeshParticle(MeshData& batch, const View& view, const Mesh& mesh, const FlatParticle& particle);
void AddMeshParticle(MeshData& batch, const Mesh& mesh, const mat4& transform, Color tint);

} // namespace platform
