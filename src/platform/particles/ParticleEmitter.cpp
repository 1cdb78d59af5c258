#include "platform/particles/ParticleEmitter.h"

#include "platform/core/Random.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleDrawing.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace platform {
namespace {

/// The enabled emitters in the order they were enabled, advanced by one listener of the effects phase. Disabling
/// leaves a gap that the next walk closes, so switching an emitter costs the same however many there are, and an
/// idle one costs a test of two fields.
struct Emitters {
    std::vector<ParticleEmitter*> list;
    bool hasGaps = false;
    bool listening = false;
};

RunLocal<Emitters> s_emitters;

float Draw(ParticleRange range) {
    return Random::Shared().Range(range.min, range.max);
}

/// The scale that a transform applies to sizes and speeds.
float UniformScale(const mat4& transform) {
    return glm::length(vec3(transform[0]));
}

Ray DrawLaunch(const ParticleSettings& settings) {
    Random& random = Random::Shared();
    if (settings.shape == EmissionShape::Cone) {
        const vec2 spot = random.InCircle();
        const float tilt = glm::radians(settings.coneAngle) * glm::length(spot);
        return {vec3(spot * settings.radius, 0), vec3(Normalized(spot) * std::sin(tilt), std::cos(tilt))};
    }
    if (settings.shape == EmissionShape::Ring || settings.shape == EmissionShape::RingOut) {
        const vec3 outwards = AroundAxis(random.Range(0.0f, 360.0f), kUp) * kForward;
        return {outwards * settings.radius, settings.shape == EmissionShape::Ring ? kUp : outwards};
    }
    vec3 spot = random.InSphere();
    if (settings.shape == EmissionShape::Hemisphere)
        spot.y = std::abs(spot.y);
    return {spot * settings.radius, Normalized(spot)};
}

/// Adds a particle's reach and its streak's tail to `bounds`.
void Cover(Bounds& bounds, const Particle& particle, float reach, float streak, vec3 drift) {
    bounds = bounds.Joined(Bounds{particle.position, particle.position}.Grown(particle.size * reach));
    bounds.Include(particle.position - (particle.velocity + drift) * streak);
}

} // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings initial) : settings(std::move(initial)) {
    castsShadows = false;
    receivesShadows = false;
}

void ParticleEmitter::Play() {
    if (std::exchange(m_emitting, true))
        return;
    m_cycleTime = 0;
    m_owed = 0;
    m_lastPosition.reset();
}

void ParticleEmitter::Emit(int count) {
    m_extentKnown = false;
    MakeRoom(count);
    for (int i = 0; i < count && Spawn(); ++i)
        ++m_newborn;
}

vec3 ParticleEmitter::Drift() const {
    if (!settings.drift)
        return vec3(0);
    if (settings.driftInWorld == settings.worldSpace)
        return *settings.drift;
    return (settings.worldSpace ? Object().Rotation() : glm::inverse(Object().Rotation())) * *settings.drift;
}

void ParticleEmitter::Advance(float seconds) {
    if (!IsPlaying())
        return;
    MoveParticles(seconds);
    if (m_emitting) {
        const std::size_t moved = m_particles.size();
        RunCycle(seconds);
        if (m_extentKnown)
            for (const Particle& particle : std::span(m_particles).subspan(moved))
                Cover(m_extent, particle, m_extentBasis.reach, m_extentBasis.streak, m_extentBasis.drift);
    }
    ChooseMaterial();
}

void ParticleEmitter::WhenEnabled() {
    ChooseMaterial();
    BatchedRenderer::WhenEnabled();
    Emitters& emitters = *s_emitters;
    if (!std::exchange(emitters.listening, true))
        Engine::On(Phase::Effects).Add(AdvanceAll);
    m_listIndex = emitters.list.size();
    emitters.list.push_back(this);
    if (settings.playOnEnable)
        Play();
}

void ParticleEmitter::WhenDisabled() {
    BatchedRenderer::WhenDisabled();
    Emitters& emitters = *s_emitters;
    emitters.list[std::exchange(m_listIndex, kUnlisted)] = nullptr;
    emitters.hasGaps = true;
    m_particles.clear();
    m_extentKnown = false;
    m_newborn = 0;
    m_emitting = false;
}

// Emitters enabled during the walk first advance in the next frame.
void ParticleEmitter::AdvanceAll() {
    Emitters& emitters = *s_emitters;
    if (std::exchange(emitters.hasGaps, false)) {
        std::erase(emitters.list, nullptr);
        for (std::size_t i = 0; i < emitters.list.size(); ++i)
            emitters.list[i]->m_listIndex = i;
    }
    const float seconds = Time::Delta();
    for (std::size_t i = 0, count = emitters.list.size(); i < count; ++i)
        if (ParticleEmitter* emitter = emitters.list[i]; emitter && emitter->IsPlaying())
            Guarded([&] { emitter->Advance(seconds); });
}

void ParticleEmitter::ChooseMaterial() {
    const MaterialPtr& material = ParticleMaterial(settings);
    if (Materials().empty() || Materials().front() != material)
        SetMaterial(material);
}

void ParticleEmitter::MoveParticles(float seconds) {
    const vec3 drift = Drift();
    const vec3 down = settings.worldSpace ? -kUp : glm::inverse(Object().Rotation()) * -kUp;
    const vec3 pull = down * (settings.gravity * seconds);
    const float speedKept = std::exp(-settings.drag * seconds);
    const float reach = Reach();
    const std::span<Particle> aging = std::span(m_particles).first(m_particles.size() - std::exchange(m_newborn, 0));
    // The bounds of the survivors are gathered on the way, so that culling need not walk the particles again.
    bool any = false;
    const auto cover = [&](const Particle& particle) {
        if (!(particle.remaining > 0))
            return;
        if (!std::exchange(any, true))
            m_extent = {particle.position, particle.position};
        Cover(m_extent, particle, reach, settings.streak, drift);
    };
    for (Particle& particle : aging) {
        particle.remaining -= seconds;
        particle.velocity = particle.velocity * speedKept + pull;
        particle.position += (particle.velocity + drift) * seconds;
        particle.rotation += (settings.mesh ? vec3(0.7f, 0.4f, 1) : vec3(0, 0, 1)) * (particle.spin * seconds);
        cover(particle);
    }
    for (const Particle& particle : std::span(m_particles).subspan(aging.size()))
        cover(particle);
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.remaining > 0); });
    m_extentKnown = any;
    m_extentBasis = {reach, settings.streak, drift};
}

void ParticleEmitter::RunCycle(float seconds) {
    const float duration = std::max(settings.duration, 0.001f);
    const float from = m_cycleTime;
    m_cycleTime += seconds;
    if (emissionEnabled) {
        EmitByRate(settings.loop ? seconds : std::min(seconds, duration - from));
        EmitBursts(from, m_cycleTime);
    }
    m_lastPosition = Object().Position();
    if (m_cycleTime < duration)
        return;
    m_emitting = settings.loop;
    m_cycleTime = Wrap(m_cycleTime, duration);
    if (m_emitting && emissionEnabled)
        EmitBursts(0, m_cycleTime);
}

/// Spreads the particles over the frame, so that a fast emitter leaves a trail instead of clumps.
void ParticleEmitter::EmitByRate(float seconds) {
    m_owed = glm::clamp(m_owed + settings.rate * seconds, 0.0f, static_cast<float>(settings.maxParticles));
    const float count = std::floor(m_owed);
    m_owed -= count;
    const vec3 wayBack = settings.worldSpace && m_lastPosition ? *m_lastPosition - Object().Position() : vec3(0);
    for (int left = static_cast<int>(count); left-- > 0;) {
        Particle* particle = Spawn();
        if (!particle)
            return;
        const float earlier = static_cast<float>(left) / count;
        particle->position += (wayBack + (particle->velocity + Drift()) * seconds) * earlier;
    }
}

void ParticleEmitter::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : settings.bursts) {
        if (burst.time < from || burst.time >= to)
            continue;
        const int count = Random::Shared().Range(burst.minCount, burst.maxCount + 1);
        MakeRoom(count);
        for (int left = count; left > 0; --left)
            Spawn();
    }
}

/// Grows the list once for a whole burst rather than step by step.
void ParticleEmitter::MakeRoom(int count) {
    const std::size_t wanted =
        std::min(m_particles.size() + std::size_t(std::max(count, 0)), std::size_t(std::max(settings.maxParticles, 0)));
    if (wanted > m_particles.capacity())
        m_particles.reserve(std::max(wanted, std::min(2 * m_particles.capacity(), std::size_t(settings.maxParticles))));
}

/// Null when there is no room for another.
Particle* ParticleEmitter::Spawn() {
    if (ParticleCount() >= settings.maxParticles)
        return nullptr;
    const Ray launch = DrawLaunch(settings);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(settings.speed),
                      .spin = Draw(settings.spin),
                      .size = Draw(settings.size),
                      .color = settings.color,
                      .lifetime = Draw(settings.lifetime) * settings.lifetimeScale};
    particle.remaining = particle.lifetime;
    if (settings.worldSpace) {
        const mat4& world = Object().WorldMatrix();
        particle.position = TransformPoint(world, particle.position);
        particle.velocity = vec3(world * vec4(particle.velocity, 0));
        particle.size *= UniformScale(world);
        if (settings.mesh)
            particle.rotation = Object().Euler();
    }
    if (particle.spin != 0)
        particle.rotation.z = Random::Shared().Range(0.0f, 360.0f);
    return &m_particles.emplace_back(particle);
}

mat4 ParticleEmitter::ParticleSpace() const {
    return settings.worldSpace ? mat4(1) : Object().WorldMatrix();
}

/// How far a particle reaches from its centre, per unit of its size at birth.
float ParticleEmitter::Reach() const {
    float reach = std::max(settings.growth, 1.0f);
    if (settings.mesh)
        reach *= glm::length(glm::max(-settings.mesh->LocalBounds().min, settings.mesh->LocalBounds().max));
    return reach;
}

Bounds ParticleEmitter::WorldBounds() const {
    if (m_particles.empty())
        return {Object().Position(), Object().Position()};
    const ExtentBasis basis{Reach(), settings.streak, Drift()};
    if (!m_extentKnown || basis != m_extentBasis) {
        m_extent = {m_particles.front().position, m_particles.front().position};
        for (const Particle& particle : m_particles)
            Cover(m_extent, particle, basis.reach, basis.streak, basis.drift);
        m_extentKnown = true;
        m_extentBasis = basis;
    }
    return settings.worldSpace ? m_extent : m_extent.Transformed(ParticleSpace());
}

void ParticleEmitter::BuildGeometry(const View& view, MeshData& batch) {
    const mat4 space = ParticleSpace();
    const float scale = UniformScale(space);
    const vec3 drift = Drift();
    for (const Particle& particle : m_particles) {
        if (!(particle.remaining > 0))
            continue;
        const float age = std::max(particle.lifetime - particle.remaining, 0.0f);
        const float progress = age / particle.lifetime;
        const float presence = settings.fadeOut ? Clamp01(2 - 2 * progress) : 1;
        const float size = particle.size * glm::mix(1.0f, settings.growth, progress);
        Color color = Lerp(particle.color, settings.endColor.value_or(particle.color), progress);
        color.a *= presence;

        if (settings.mesh) {
            const float meshScale = settings.additive ? size : size * presence;
            const FlatParticle standIn{
                TransformPoint(space, particle.position), {}, meshScale * scale, particle.rotation.z, color, {}};
            if (!AddDistantMeshParticle(batch, view, *settings.mesh, standIn))
                AddMeshParticle(batch, *settings.mesh,
                                space * Compose(particle.position, FromEuler(particle.rotation), vec3(meshScale)),
                                color);
            continue;
        }
        const vec3 tail = (particle.velocity + drift) * -std::min(settings.streak, age);
        AddFlatParticle(batch, view,
                        {TransformPoint(space, particle.position), vec3(space * vec4(tail, 0)), size * scale,
                         particle.rotation.z, color, settings.look});
    }
}

} // namespace platform
