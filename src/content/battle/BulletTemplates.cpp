/*
 * Fills the factory's bullet table, indexed by bullet id. Rows of the static database give plain
 * rounds, then the explosives listed here take over their ids, so the order of the two loops in
 * AddBulletTable matters. AddBulletView gives both sorts the pooled object and its bullet
 * component, and the kind of round decides which model, motor, body or trigger comes on top.
 * Models and effects are asked for when a template is built, not when the table is filled.
 */
#include "content/battle/Effects.h"
#include "content/battle/FactoryTables.h"
#include "content/battle/Parts.h"
#include "content/models/ModelMesh.h"
#include "content/models/weapons/WeaponModels.h"
#include "gameplay/Layers.h"
#include "gameplay/battle/Factory.h"
#include "gameplay/weapons/Bullet.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "staticdb/StaticDb.h"

#include <fmt/format.h>

namespace qv::content {

using namespace parts;

namespace {

using LevelObjects::Bullet;

constexpr float kMineReach = 0.7f;

enum class Round { Rocket, Grenade, Shell, Mine };

struct Explosive {
    int id;
    Round round;
    Effect explosion;
};

// The id chooses both the entry in the factory's table and the mesh, so a row with another id also
// changes what the round looks like.
constexpr Explosive kExplosives[] = {
    {48, Round::Mine, Effect::SmallExplosion}, {54, Round::Grenade, Effect::Explosion},
    {55, Round::Grenade, Effect::Explosion},   {56, Round::Grenade, Effect::Explosion},
    {57, Round::Shell, Effect::Explosion},     {58, Round::Rocket, Effect::Explosion},
    {59, Round::Rocket, Effect::Explosion},    {60, Round::Rocket, Effect::Explosion},
};

Bullet& AddBulletView(SceneObject& root) {
    root.Add<ObjectInPool>();
    auto& bullet = root.Add<Bullet>();
    bullet.m_mask = Layers::kScenery | Layers::kAvatars;
    // A template cannot know who will fire it, so it carries the layers for both cases.
    bullet.m_selfBulletLayer = Layers::kOwnBullet;
    bullet.m_foreignBulletLayer = Layers::kForeignBullet;
    return bullet;
}

void ShowRound(Bullet& bullet, int bulletId) {
    bullet.m_model = bullet.Object().AddChild("Model");
    bullet.m_model->Add<MeshRenderer>(BulletMesh(bulletId), ModelMaterial()).castsShadows = false;
}

// clang-format off
void AddSmokeTrail(SceneObject& root, float rate, float size) {
    // At the rocket's rate of 70 and the longest lifetime of 0.8, at most about 56 puffs are
    // alive, just under the limit of 60. A higher rate needs a higher limit, or the trail thins
    // out.
    AddEmitter(root, {.loop = true, .rate = rate, .maxParticles = 60, .shape = EmissionShape::Sphere, .radius = 0.05f,
                      .lifetime = {0.5f, 0.8f}, .speed = 0.4f, .size = {size * 0.7f, size}, .growth = 3.5f,
                      .spin = {-90, 90}, .mesh = PuffMesh()}, -kForward * 0.4f);
}

void AddRocketMotor(Bullet& bullet) {
    // A rate of 50 with a lifetime of 0.1 keeps about 5 discs alive, within the limit of 8. The
    // half turn about the vertical axis sends them out backwards.
    bullet.m_viewEffect = AddEmitter(bullet.Object(), {.loop = true, .rate = 50, .maxParticles = 8, .coneAngle = 8,
                                                       .lifetime = 0.1f, .speed = 9, .size = 0.4f, .growth = 0.3f,
                                                       .color = kFlashColor, .endColor = kEmberColor,
                                                       .look = ParticleLook::Disc}, -kForward * 0.3f, {0, 180, 0});
    AddSmokeTrail(bullet.Object(), 70, 0.28f);
}
// clang-format on

void AddThrownBody(Bullet& bullet) {
    SceneObject& root = bullet.Object();
    root.Add<SphereCollider>(0.16f);
    root.Add<RigidBody>(
        RigidBody::Properties{.mass = 0.5f, .drag = 0.35f, .spinDrag = 0.95f, .friction = 1, .bounciness = 0.3f});
    AddSmokeTrail(root, 30, 0.09f);

    auto& bounce = root.Add<Utils::Sound::PhysHitSound>();
    bounce.m_player = root.Add<SoundSource>();
    bounce.m_player->range = 30;
    bounce.m_sound = GetSound(SoundId::GrenadeBounce);
    // Only scenery makes the bounce heard; a hit on an avatar stays without this sound.
    bounce.m_collisionMask = Layers::kScenery;
}

void BuildExplosive(SceneObject& root, const Explosive& row) {
    Bullet& bullet = AddBulletView(root);
    ShowRound(bullet, row.id);
    bullet.m_explosionEffect = EffectTemplate(row.explosion);
    bullet.m_hitExplosionEffect = EffectTemplate(Effect::Sparkle);
    // Shells and grenades both get the thrown body below, and this flag is what sets them apart: a
    // shell is done at its first collision, while a grenade bounces on.
    bullet.m_destroyOnCollision = row.round == Round::Shell;
    if (row.round == Round::Rocket)
        AddRocketMotor(bullet);
    else if (row.round == Round::Mine)
        root.Add<SphereCollider>(kMineReach).SetTrigger(true);
    else
        AddThrownBody(bullet);
}

/// A gun's round is a slug. What heals or armours goes off where it starts, and is never seen.
void BuildPlainBullet(SceneObject& root, int bulletId, bool flies) {
    Bullet& bullet = AddBulletView(root);
    if (flies)
        ShowRound(bullet, bulletId);
}

} // namespace

void AddBulletTable(Factory& factory) {
    // The comparison is strict, so a round with a speed of exactly 20 gets no model, and one with
    // 20.5 does.
    constexpr float kSlowestSlug = 20;
    for (const auto& [key, row] : StaticDb::Instance().bullet) {
        // The table is indexed by id, so an id from outside may not size it; a row without its speed is not shown.
        const std::optional<float> speed = row->speed.Read();
        // Zero and kMostBulletId themselves are accepted. A skipped row leaves the table as it is.
        if (key < 0 || key > Factory::kMostBulletId || !speed)
            continue;
        // The range has been checked, so the narrowing loses nothing.
        const int id = int(key);
        const bool flies = *speed > kSlowestSlug;
        EntryFor(factory.m_bullets, id) = {fmt::format("Bullet {}", id),
                                           [=](SceneObject& root) { BuildPlainBullet(root, id, flies); }};
    }
    // Runs last, so that a row of the database with the id 57, say, gives way to the shell. The
    // builder may keep a reference to its row because the array is static and outlives every
    // template.
    for (const Explosive& row : kExplosives)
        EntryFor(factory.m_bullets, row.id) = {fmt::format("Bullet {}", row.id),
                                               [&row](SceneObject& root) { BuildExplosive(root, row); }};
}

} // namespace qv::content
