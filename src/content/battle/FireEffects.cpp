/*
 * Builds what a weapon shows and plays when it is used, the glow of a launcher that is charging,
 * and the marks left by hits. FireEffectTemplate looks up the row of the weapon's kind and returns
 * a template whose builder, BuildFireEffect, picks a helper by the row's look. Gunfire, flames and
 * swings put their emitters and sounds into the fields of WeaponViewEffect, to be set off through
 * it. Launches and releases only add to the root, and their sound starts when that is enabled. The
 * builder keeps a reference to the WeaponDesign, which therefore has to outlive the template.
 */
#include "content/battle/FireEffects.h"

#include "content/battle/Effects.h"
#include "content/battle/Parts.h"
#include "content/models/weapons/WeaponKinds.h"
#include "gameplay/weapons/WeaponViewEffect.h"
#include "platform/core/RunLocal.h"
#include "rendering/effects/ParticleEffects.h"

namespace qv::content {

using namespace parts;

namespace {

// How far gunshots and launches are heard. Flames, swings and releases pass shorter ranges of
// their own.
constexpr float kGunshotRange = 110;
constexpr Color kTracerColor = Color::Hex(0xFFE070);
constexpr Color kPlasmaColor = Color::Hex(0x5FE0FF);

struct Gunfire {
    SoundId sound;
    float flashSize;
    float tracerWidth;
    // One tracer is drawn for each. More than one also opens the cone they fly in.
    int pellets = 1;
    Color color = kTracerColor;
    bool beam = false;
};

/// The guns that do not sound or look like the rest of their kind.
Gunfire GunfireOf(const WeaponDesign& design, const WeaponKindRow& row) {
    // Whatever a case leaves out falls back to the defaults of Gunfire: weapon 17 gets one pellet,
    // the tracer colour and no beam. The default case reads *row.sound, so a kind with the Gunfire
    // look must have a sound in its row.
    switch (design.id) {
    case 17:
    case 25: return {SoundId::RevolverShot, 0.6f, 0.07f};
    case 49: return {SoundId::LaserShot, 0.6f, 0.1f, 1, kPlasmaColor, true};
    case 50: return {SoundId::SmgShot, 0.4f, 0.05f};
    case 51: return {SoundId::PlasmaShot, 0.55f, 0.08f, 1, kPlasmaColor};
    default: return {*row.sound, row.flashSize, row.tracerWidth, row.pellets};
    }
}

/// For the emitters of a ray weapon, which the effect sets off shot by shot.
ParticleEmitter& AddPerShot(SceneObject& root, int count, ParticleSettings settings, vec3 position = {}) {
    // These three replace whatever the caller passed. Each time it is played, the emitter gives
    // one burst of `count`, and it stays quiet when the object is enabled; otherwise a flash would
    // show before the first shot.
    settings.duration = 0.01f;
    settings.playOnEnable = false;
    settings.bursts = {{count}};
    return AddEmitter(root, std::move(settings), position);
}

// clang-format off
void AddPockMark(SceneObject& root) {
    auto& mark = root.Add<Utils::Particles::Snapshot>();
    // Set before the emitter is made, because the emitter's lifetime is read from it. The particle
    // and its snapshot thus agree on 1.8.
    mark.m_lifeTime = 1.8f;
    mark.m_particles = AddEmitter(root, {.duration = 0.1f, .bursts = {{1}}, .lifetime = mark.m_lifeTime, .size = 0.09f,
                                         .color = Color::Hex(0x3A3230), .fadeOut = false, .mesh = PuffMesh()});
    mark.m_particles->maxDistance = 25;
}

// A mark that stays for a while, slow dust held back by drag, and fast thin sparks that fall. The
// cones open along the root's forward, so the root has to be turned away from the surface that was
// hit.
void BuildGroundHit(SceneObject& root) {
    AddPockMark(root);
    AddEmitter(root, {.duration = 0.1f, .bursts = {{3}}, .coneAngle = 30, .lifetime = {0.35f, 0.6f}, .speed = {1, 3},
                      .size = {0.14f, 0.22f}, .growth = 2.6f, .color = kDustColor, .drag = 4, .mesh = PuffMesh()});
    AddEmitter(root, {.duration = 0.1f, .bursts = {{4}}, .coneAngle = 55, .lifetime = {0.15f, 0.3f}, .speed = {4, 8},
                      .size = 0.05f, .color = kFlameColor, .gravity = 14, .look = ParticleLook::Disc, .streak = 0.03f});
    AddOpeningSound(root, SoundId::GroundHit, 22, 0.5f);
}

// `size` and `color` change the star alone; the red chips and the sound are the same for body and
// head. The star sits 0.15 ahead of the root, which keeps it clear of the model when the root
// faces outwards.
void BuildAvatarHit(SceneObject& root, float size, Color color) {
    AddEmitter(root, {.duration = 0.1f, .bursts = {{1}}, .lifetime = 0.14f, .size = size, .growth = 1.6f, .spin = 90,
                      .color = color, .look = ParticleLook::Star}, kForward * 0.15f);
    AddEmitter(root, {.duration = 0.1f, .bursts = {{6}}, .coneAngle = 70, .lifetime = {0.3f, 0.5f}, .speed = {2, 4.5f},
                      .size = {0.07f, 0.13f}, .spin = {-400, 400}, .color = Color::Hex(0xE5322D), .gravity = 12,
                      .mesh = ChipMesh()});
    AddOpeningSound(root, SoundId::BodyHit, 60, 0.8f);
}

/// One for all beams: a beam that fades makes its own copy first.
MaterialPtr BeamMaterial() {
    static RunLocal<MaterialPtr> material;
    if (!*material)
        *material = Material::Transparent();
    return *material;
}

// Sets only the widths and colours: thin and strong at the start, wider and fainter at the end.
// The line's points are not set here but left to whoever uses m_lines.
void AddBeam(WeaponViewEffect& effect, Color color) {
    auto& line = effect.Object().AddChild("Beam").Add<LineRenderer>(BeamMaterial());
    line.startWidth = 0.008f;
    line.endWidth = 0.02f;
    line.startColor = color.WithAlpha(0.7f);
    line.endColor = color.WithAlpha(0.3f);
    effect.m_lines = {line};
    effect.m_linesFadeAnim = true;
}

void AddGunfire(WeaponViewEffect& effect, const Gunfire& gun) {
    SceneObject& root = effect.Object();
    // Both parts of the flash scale with flashSize and are pushed forward by a share of it. At 0.6
    // the star is 0.42 to 0.6 wide and 0.15 ahead, with a glow of 0.24 at 0.12. As they are not in
    // world space, they stay at the muzzle while the shooter moves.
    effect.m_particles = {
        AddPerShot(root, 1, {.lifetime = 0.05f, .size = {gun.flashSize * 0.7f, gun.flashSize}, .spin = 1,
                             .color = gun.color, .fadeOut = false, .worldSpace = false, .look = ParticleLook::Star},
                   kForward * gun.flashSize * 0.25f),
        AddPerShot(root, 1, {.lifetime = 0.05f, .size = gun.flashSize * 0.4f, .color = kFlashColor, .fadeOut = false,
                             .worldSpace = false, .additive = true}, kForward * gun.flashSize * 0.2f),
    };
    // A single tracer flies straight along the muzzle; several spread within a cone of 2.5. The
    // tracers have a speed but no lifetime here.
    effect.m_bullets = {AddPerShot(root, gun.pellets, {.coneAngle = gun.pellets > 1 ? 2.5f : 0, .speed = 130,
                                                       .size = gun.tracerWidth, .color = gun.color, .fadeOut = false,
                                                       .look = ParticleLook::Disc, .streak = 0.035f})};
    effect.m_sound = AddSoundTakes(root, gun.sound, kGunshotRange, 0.7f);
    if (gun.beam)
        AddBeam(effect, gun.color);
}

void AddFlameJet(WeaponViewEffect& effect, SoundId sound, Color hot, Color cool) {
    SceneObject& root = effect.Object();
    // The jet is a stream, so it is the range alone that is set from outside.
    ParticleEmitter& jet = AddEmitter(root, {.loop = true, .rate = 55, .coneAngle = 3.5f, .speed = {19, 24},
                                             .size = {0.12f, 0.2f}, .growth = 11, .spin = {-240, 240}, .color = hot,
                                             .endColor = cool, .gravity = -2, .mesh = FlameMesh(), .unlit = true});
    // Shortens the jet's particles after the emitter has been made; the glow below is not
    // affected.
    jet.settings.lifetimeScale = 0.6f;
    // The jet is listed twice: as a bullet, so that its range can be set, and among the particles,
    // together with the glow that stays at the muzzle.
    effect.m_bullets = {jet};
    effect.m_particles = {jet, AddEmitter(root, {.loop = true, .rate = 30, .lifetime = 0.08f, .speed = 6, .size = 0.25f,
                                                 .growth = 2, .color = kFlashColor, .worldSpace = false, .additive = true})};
    effect.m_sound = AddSoundTakes(root, sound, 45, 0.7f);
}

// Takes the root and not the effect, since nothing here is stored in the effect's fields. The
// flash stays with the root, while the puffs are slowed by drag and rise a little under their
// negative gravity.
void AddLaunch(SceneObject& root, SoundId sound) {
    AddEmitter(root, {.duration = 0.1f, .bursts = {{1}}, .lifetime = 0.1f, .size = 0.8f, .spin = 1, .color = kFlameColor,
                      .worldSpace = false, .look = ParticleLook::Star}, kForward * 0.3f);
    AddEmitter(root, {.duration = 0.1f, .bursts = {{6}}, .coneAngle = 40, .lifetime = {0.4f, 0.7f}, .speed = {2, 5},
                      .size = {0.12f, 0.2f}, .growth = 2.5f, .gravity = -1, .drag = 4, .mesh = PuffMesh()});
    AddOpeningSound(root, sound, kGunshotRange, 0.8f);
}

// The negative speed pulls the sparks inwards: 1.2 for 0.2 covers 0.24, so one born at the rim,
// 0.3 out, ends just short of the centre. The emitter goes on the root itself, not on a child as
// with AddEmitter, because ChargeTemplate is a template of ParticleEmitter.
void BuildCharge(SceneObject& root) {
    root.Add<ParticleEmitter>(ParticleSettings{.rate = 30, .shape = EmissionShape::Sphere, .radius = 0.3f, .lifetime = 0.2f,
                                               .speed = -1.2f, .size = 0.05f, .color = kFlameColor, .worldSpace = false,
                                               .look = ParticleLook::Disc, .streak = 0.05f});
    AddOpeningSound(root, SoundId::Charge, 30, 0.5f);
}
// clang-format on

void AddFlames(WeaponViewEffect& effect, SoundId sound, int weaponId) {
    // The id of the flame weapon whose jet goes from pale blue to violet. Other flame weapons go
    // from yellow to ember red.
    constexpr int kColdFlame = 68;
    if (weaponId == kColdFlame)
        AddFlameJet(effect, sound, Color::Hex(0xA8E8FF), Color::Hex(0x8A3CE0));
    else
        AddFlameJet(effect, sound, Color::Hex(0xFFE860), kEmberColor);
}

void BuildFireEffect(SceneObject& root, const WeaponDesign& design, const Template<>& groundHit) {
    // Added whatever the look, as the template is one of WeaponViewEffect. For looks that only
    // dress the root, its fields keep their defaults.
    auto& effect = root.Add<WeaponViewEffect>();
    const WeaponKindRow& row = KindRow(design.kind);
    switch (row.look) {
    case FireLook::None: break;
    case FireLook::Gunfire:
        AddGunfire(effect, GunfireOf(design, row));
        // Only gunfire and swings get a ground hit; the other looks leave this field as it is.
        effect.m_groundExplosion = groundHit;
        break;
    case FireLook::Flames: AddFlames(effect, *row.sound, design.id); break;
    case FireLook::Launch: AddLaunch(root, *row.sound); break;
    case FireLook::Release: AddOpeningSound(root, *row.sound, 25); break;
    case FireLook::Healing: AddHealing(root); break;
    case FireLook::Swing:
        effect.m_sound = AddSoundTakes(root, *row.sound, 25, 0.8f);
        effect.m_groundExplosion = groundHit;
        break;
    }
}

} // namespace

Template<WeaponViewEffect> FireEffectTemplate(const WeaponDesign& design) {
    // The empty template spares such a weapon an effect object that would show nothing.
    if (KindRow(design.kind).look == FireLook::None)
        return {};
    // The ground hit is made once, here, and the builder keeps it, so the effects built from this
    // template share one and do not each make their own.
    return {"FireEffect", [&design, groundHit = Template<>("GroundHit", BuildGroundHit)](SceneObject& root) {
                BuildFireEffect(root, design, groundHit);
            }};
}

Template<ParticleEmitter> ChargeTemplate() {
    return {"Charge", BuildCharge};
}

Template<> BodyHitTemplate() {
    return {"BodyHit", [](SceneObject& root) { BuildAvatarHit(root, 0.5f, kWhite); }};
}

// Told apart from a body hit by its star, which is 0.8 in flame yellow instead of 0.5 in white.
Template<> HeadHitTemplate() {
    return {"HeadHit", [](SceneObject& root) { BuildAvatarHit(root, 0.8f, kFlameColor); }};
}

} // namespace qv::content
