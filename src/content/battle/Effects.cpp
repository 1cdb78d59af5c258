/*
 * Builds the particle effects of a battle out of emitters and sounds. EffectTemplate hands out
 * pooled effects that play once: it makes a template at the first request, and BuildEffect picks
 * the recipe when that template is built. AddSmoke, AddHealing and AddFire add to an object that
 * the caller already has. Blasts, dust, smoke and fire take their measures from one radius or
 * size, so a larger one is the same recipe scaled up.
 */
#include "content/battle/Effects.h"

#include "content/battle/Parts.h"
#include "content/models/ModelMesh.h"
#include "framework/pool/ObjectInPool.h"
#include "platform/core/EnumName.h"
#include "platform/core/RunLocal.h"
#include "rendering/effects/ParticleEffects.h"

#include <array>

namespace qv::content {

using namespace parts;

namespace {

// Must outlast the particles of every pooled effect, or they vanish in mid-air. The longest are
// the smoke puffs of a blast: they start within 0.3 seconds and live up to 1.9, so the last is
// gone by 2.2.
constexpr float kLongestEffect = 3;

// Turns the effect upright each time it is enabled, not just when it is built, because a pooled
// object is used again and may still have the rotation of an earlier use. Without it a dust ring
// could lie at a slant.
class StandsUpright : public Component {
    void WhenEnabled() override { Object().SetRotation(kNoRotation); }
};

// clang-format off
ParticleEmitter& AddPieces(SceneObject& root, int count, MeshPtr mesh, ParticleRange spin, Color color) {
    return AddEmitter(root, {.duration = 0.1f, .bursts = {{count}}, .radius = 0.55f, .coneAngle = 65, .lifetime = {0.8f, 1.4f},
                             .speed = {4.5f, 9}, .size = {0.28f, 0.55f}, .spin = spin, .color = color, .gravity = 16,
                             .mesh = std::move(mesh)}, {}, kUpwards);
}

void AddDustRing(SceneObject& root, float radius) {
    // For a radius of 5 the ring starts 1.25 wide, its puffs leave at speeds from 11 to 16 and
    // measure 0.83 to 1.25. The drag then brakes them, so the ring spreads fast and settles.
    AddEmitter(root, {.duration = 0.1f, .bursts = {{12}}, .shape = EmissionShape::RingOut, .radius = radius / 4,
                      .lifetime = {0.6f, 1}, .speed = {radius * 2.2f, radius * 3.2f}, .size = {radius / 6, radius / 4},
                      .growth = 1.8f, .spin = {-90, 90}, .color = kDustColor, .gravity = -1, .drag = 3.5f,
                      .mesh = PuffMesh()});
}

// Lays a short flash, flames, smoke, sparks and a dust ring over each other, all starting
// together. They differ in how long they live, so the flash gives way to fire and the fire to
// smoke.
void AddBlast(SceneObject& root, float radius, SoundId sound) {
    AddEmitter(root, {.duration = 0.1f, .bursts = {{1}}, .lifetime = 0.14f, .size = radius * 2.2f, .growth = 1.4f,
                      .spin = 1, .color = kFlashColor, .look = ParticleLook::Star, .additive = true}, kUp * radius * 0.2f);
    // Gravity is negative for flames and smoke, so they rise, and grows with the radius to keep
    // large blasts in proportion. The sparks below have a positive one and fall.
    AddEmitter(root, {.duration = 0.1f, .bursts = {{16}}, .shape = EmissionShape::Hemisphere, .radius = radius / 4,
                      .lifetime = {0.4f, 0.8f}, .speed = {radius * 1.5f, radius * 4}, .size = {radius * 0.4f, radius * 0.65f},
                      .growth = 1.3f, .spin = {-120, 120}, .color = Color::Hex(0xFFF480), .endColor = kEmberColor,
                      .gravity = -radius, .drag = 6, .mesh = FlameMesh(), .unlit = true});
    AddEmitter(root, {.duration = 0.3f, .bursts = {{10, 10, 0.2f}}, .shape = EmissionShape::Hemisphere, .radius = radius / 2,
                      .lifetime = {1.1f, 1.9f}, .speed = {radius / 3, radius}, .size = {radius / 4, radius * 0.4f},
                      .growth = 2, .spin = {-50, 50}, .color = Color::Hex(0x6A6264), .endColor = Color::Hex(0xD0CCCC),
                      .gravity = -radius, .drag = 1.6f, .mesh = PuffMesh()});
    AddEmitter(root, {.duration = 0.1f, .bursts = {{16}}, .shape = EmissionShape::Hemisphere, .radius = 0.2f,
                      .lifetime = {0.4f, 0.8f}, .speed = {radius * 3, radius * 6}, .size = radius / 20, .color = kFlashColor,
                      .endColor = kEmberColor, .gravity = 14, .drag = 1.5f, .look = ParticleLook::Disc, .streak = 0.05f});
    AddDustRing(root, radius);
    // The last argument comes to 100, 150 and 220 for the radii 2.5, 5 and 8.5 that BuildEffect
    // uses.
    AddOpeningSound(root, sound, 50 + radius * 20);
}

void AddSparkle(SceneObject& root) {
    AddEmitter(root, {.duration = 0.1f, .bursts = {{14}}, .shape = EmissionShape::Sphere, .radius = 0.6f,
                      .lifetime = {0.4f, 0.8f}, .speed = {1, 2.5f}, .size = {0.2f, 0.4f}, .spin = {-200, 200},
                      .color = kFlashColor, .drag = 2, .look = ParticleLook::Star}, kUp);
}
// clang-format on

/// They fly point first, and patter as they come down.
void AddSlivers(SceneObject& root, Color color) {
    // The mesh lies along the z axis so that AlignToDir can point it along its flight, and is
    // white so that the emitter's colour decides how it looks. SharedMesh keeps it under its name,
    // so the name must stay unique.
    const MeshPtr sliver =
        SharedMesh("Sliver", [] { return ToMesh(Model().Cone({0, 0, -0.9f}, {0, 0, 0.9f}, 0.22f, kWhite, 3)); });
    // The spin is 0 because turning would work against the alignment to the flight.
    ParticleEmitter& slivers = AddPieces(root, 6, sliver, 0, color);
    SceneObject& object = slivers.Object();
    object.Add<Utils::Particles::AlignToDir>().m_particlesSystem = slivers;
    // Silent when the effect starts: this sound is there for the component on the next line, which
    // plays it as slivers die.
    AddOpeningSound(object, SoundId::GroundHit, 20, 0.3f).playOnEnable = false;
    object.Add<Utils::Particles::PlaySoundOnParticleDeath>().m_particles = slivers;
}

void AddWreckage(SceneObject& root, Color color) {
    AddPieces(root, 12, ChipMesh(), {-500, 500}, color);
    AddSlivers(root, color);
    AddDustRing(root, 2.2f);
    AddOpeningSound(root, SoundId::Crash, 45);
}

void BuildEffect(SceneObject& root, Effect effect) {
    // The default serves the sparkle, and also any effect added to the enum without a case of its
    // own.
    switch (effect) {
    case Effect::SmallExplosion: return AddBlast(root, 2.5f, SoundId::SmallExplosion);
    case Effect::Explosion: return AddBlast(root, 5, SoundId::Explosion);
    case Effect::BigExplosion: return AddBlast(root, 8.5f, SoundId::BigExplosion);
    case Effect::Dust: return AddDustRing(root, 3);
    case Effect::Splinters: return AddWreckage(root, Color::Hex(0xC58A4C));
    case Effect::Rubble: return AddWreckage(root, Color::Hex(0x9AA0A8));
    case Effect::Heal: return AddHealing(root);
    default: return AddSparkle(root);
    }
}

} // namespace

/// Made once for each effect: every bullet and prop that names one holds the same template, so that a pooled bullet
/// made in a battle does not make its explosions' templates anew.
Template<> EffectTemplate(Effect effect) {
    static RunLocal<std::array<Template<>, std::size_t(Effect::Count)>> s_templates;
    // The enum value is the index, and at() throws for Effect::Count or anything beyond it instead
    // of reading past the array.
    Template<>& made = s_templates->at(std::size_t(effect));
    if (!made)
        made = {std::string(EnumName(effect)), [effect](SceneObject& root) {
                    // Sends the effect back to the pool by itself, so whoever spawns it need not
                    // keep track of it.
                    root.Add<ObjectInPool>().m_fAvtoDeleteTime = kLongestEffect;
                    root.Add<StandsUpright>();
                    BuildEffect(root, effect);
                }};
    return made;
}

// clang-format off
ParticleEmitter& AddSmoke(SceneObject& parent, float size, Color color) {
    // Loops for as long as its object lives. At 5 puffs a second, each living up to 3.4 seconds,
    // about 17 are in the air at most. The drift is in world space, so the smoke leans the same
    // way however the parent is turned.
    return AddEmitter(parent, {.loop = true, .rate = 5, .radius = size / 4, .coneAngle = 12, .lifetime = {2.4f, 3.4f},
                               .speed = {size * 1.4f, size * 2}, .size = {size * 0.4f, size * 0.6f}, .growth = 4.5f,
                               .spin = {-40, 40}, .color = color, .endColor = Lerp(color, kWhite, 0.45f),
                               .drift = vec3(0.4f, 0, 0.2f), .driftInWorld = true, .mesh = PuffMesh()}, {}, kUpwards);
}

void AddHealing(SceneObject& root) {
    // The crosses move along with the object, since they are not in world space. Emission ends
    // after 0.7 seconds and a cross lives for 1, so the effect is over by 1.7, within
    // kLongestEffect.
    AddEmitter(root, {.duration = 0.7f, .rate = 16, .shape = EmissionShape::Ring, .radius = 0.65f, .lifetime = 1,
                      .speed = {1.4f, 2.2f}, .size = {0.22f, 0.34f}, .color = kHealColor, .worldSpace = false,
                      .mesh = CrossMesh()}, kUp * 0.3f);
    AddOpeningSound(root, SoundId::Heal, 25, 0.7f);
}

ParticleEmitter& AddFire(SceneObject& parent, float size) {
    // Loops like the smoke. The growth of 0.5 is below 1, so the flames shrink as they rise and
    // turn to the ember colour.
    return AddEmitter(parent, {.loop = true, .rate = 22, .radius = size * 0.4f, .lifetime = {0.4f, 0.7f},
                               .speed = {size * 1.5f, size * 2.8f}, .size = {size * 0.45f, size * 0.7f}, .growth = 0.5f,
                               .color = kFlameColor, .endColor = kEmberColor, .mesh = FlameMesh(), .unlit = true}, {}, kUpwards);
}
// clang-format on

} // namespace qv::content
