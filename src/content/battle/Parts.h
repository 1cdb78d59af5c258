#pragma once

#include "content/sounds/Sounds.h"
#include "platform/particles/ParticleEmitter.h"
#include "rendering/effects/SoundEffects.h"

// The pieces that the battle's templates are put together from.
namespace qv::content::parts {

inline constexpr Color kFlashColor = Color::Hex(0xFFF3B8);
inline constexpr Color kFlameColor = Color::Hex(0xFFC83A);
inline constexpr Color kEmberColor = Color::Hex(0xE8481C);
inline constexpr Color kDustColor = Color::Hex(0xE4D6B4);
inline constexpr Color kHealColor = Color::Hex(0x5CF07C);

/// Turns an emitter's cone from forward to upward.
inline const vec3 kUpwards{-90, 0, 0};

/// On a child of its own.
ParticleEmitter& AddEmitter(SceneObject& parent, ParticleSettings settings, vec3 position = {}, vec3 euler = {});
/// Small solid shapes for particles. Being opaque, they cost far less to draw than soft ones.
MeshPtr PuffMesh();
/// A puff with warm facets of its own, to be drawn unlit.
MeshPtr FlameMesh();
MeshPtr ChipMesh();
MeshPtr CrossMesh();

/// Heard as `object` appears, out to `range`.
SoundSource& AddOpeningSound(SceneObject& object, SoundId sound, float range, float volume = 1);
/// The takes of a sound on a child of its own, silent until asked. At range 0 it is heard the same everywhere.
Utils::SoundLooper& AddSoundTakes(SceneObject& parent, SoundId sound, float range, float volume = 1);

} // namespace qv::content::parts
