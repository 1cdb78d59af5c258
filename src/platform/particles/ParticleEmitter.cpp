#include "platform/particles/ParticleEmitter.h"

#include "platform/core/Random.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleDrawing.h"
#include "platform/scene/Engine.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

/// The enabled emitters that play, in the order they were enabled, advanced by one listener of the effects phase. One
/// that starts to play waits until the next walk merges it in; one that stops or is disabled leaves a gap that the
/// next walk closes. So an idle emitter costs nothing, and switching one costs the same however many there are.
struct Emitters {
    std::vector<ParticleEmitter*> list;
    std::vector<ParticleEmitter*> waiting;
    /// The merged list is built here and swapped in, so that merging reuses the same storage.
    std::vector<ParticleEmitter*> merged;
    std::uint64_t enabled = 0;
    bool hasGaps = false;
    bool listening = false;
};

RunLocal<Emitters> s_emitters;

constexpr std::size_t kCacheLine = 64;
/// How far the stored particles may lag before they are brought up to date, so that the sums stay precise: in
/// seconds, and in the share of their own speed that the drag has left them.
constexpr float kLongestLag = 2;
constexpr float kLeastSpeedKept = 0.5f;
/// A particle with less life than this left is dead: the sums of frame times that its age is worked out from round
/// differently from the life it counts down.
constexpr float kLeastLife = 1e-4f;
constexpr float kNever = std::numeric_limits<float>::infinity();

float Draw(ParticleRange range) {
    return Random::Shared().Range(range.min, range.max);
}

/// The scale that a transform applies to sizes and speeds.
float UniformScale(const mat4& transform) {
    return glm::length(vec3(transform[0]));
}

/// No less than the most that a transform stretches any direction by: the root of its axes' squared lengths.
float LargestScale(const mat4& transform) {
    const glm::mat3 axes(transform);
    return std::sqrt(glm::dot(axes[0], axes[0]) + glm::dot(axes[1], axes[1]) + glm::dot(axes[2], axes[2]));
}

/// No less than the farthest that a point of the mesh lies from its origin.
float MeshReach(const Mesh& mesh) {
    const Bounds& bounds = mesh.LocalBounds();
    return glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
}

bool TouchesBall(const Frustum& sight, vec3 centre, float radius) {
    return sight.Touches({centre - radius, centre + radius});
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
    // Room for as many as can live at once, made here rather than step by step as they are born. The list keeps it
    // when the emitter stops, so that a pooled effect played again allocates nothing.
    MakeRoom(PeakCount() - ParticleCount());
    ListIfPlaying();
}

/// How many particles can be alive at once: what the rate gives over a lifetime (or the one cycle, if shorter) and a
/// long frame, and each burst as often as its cycles overlap within a lifetime.
int ParticleEmitter::PeakCount() const {
    const float longest = settings.lifetime.max * settings.lifetimeScale;
    const float emitting = settings.loop ? longest : std::min(longest, settings.duration);
    float peak = std::ceil(settings.rate * (emitting + 0.1f)) + 1;
    const float cycles = settings.loop && settings.duration > 0 ? std::ceil(longest / settings.duration) + 1 : 1;
    for (const ParticleBurst& burst : settings.bursts)
        peak += float(burst.maxCount) * cycles;
    return int(std::min(peak, float(settings.maxParticles)));
}

void ParticleEmitter::Emit(int count) {
    m_extentKnown = false;
    MakeRoom(count);
    const Birthplace here(Object());
    for (int i = 0; i < count && Spawn(here); ++i)
        ++m_newborn;
    ListIfPlaying();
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
    const vec3 drift = Drift();
    MoveParticles(seconds, drift);
    if (m_emitting)
        RunCycle(seconds, drift);
    AdoptNewborn();
    m_extentKnown = false;
    ChooseMaterial();
}

void ParticleEmitter::WhenEnabled() {
    ChooseMaterial();
    BatchedRenderer::WhenEnabled();
    Emitters& emitters = *s_emitters;
    if (!std::exchange(emitters.listening, true))
        Engine::On(Phase::Effects).Add(AdvanceAll);
    m_enabledAs = ++emitters.enabled;
    if (settings.playOnEnable)
        Play();
    ListIfPlaying();
}

void ParticleEmitter::WhenDisabled() {
    BatchedRenderer::WhenDisabled();
    Emitters& emitters = *s_emitters;
    if (m_listIndex == kWaiting) {
        std::erase(emitters.waiting, this);
    } else if (m_listIndex != kUnlisted) {
        emitters.list[m_listIndex] = nullptr;
        emitters.hasGaps = true;
    }
    m_listIndex = kUnlisted;
    m_enabledAs = 0;
    m_particles.clear();
    m_ends.clear();
    m_since = {};
    m_firstEnd = kNever;
    m_settled = true;
    m_gaps = 0;
    m_living = 0;
    m_extentKnown = false;
    m_newborn = 0;
    m_emitting = false;
}

void ParticleEmitter::ListIfPlaying() {
    if (m_enabledAs == 0 || m_listIndex != kUnlisted || !IsPlaying())
        return;
    m_listIndex = kWaiting;
    s_emitters->waiting.push_back(this);
}

// Emitters that start to play during the walk first advance in the next frame.
void ParticleEmitter::AdvanceAll() {
    Emitters& emitters = *s_emitters;
    if (!emitters.waiting.empty()) {
        const auto earlier = [](const ParticleEmitter* one, const ParticleEmitter* other) {
            return one->m_enabledAs < other->m_enabledAs;
        };
        std::ranges::sort(emitters.waiting, earlier);
        std::erase(emitters.list, nullptr);
        emitters.merged.clear();
        std::ranges::merge(emitters.list, emitters.waiting, std::back_inserter(emitters.merged), earlier);
        std::swap(emitters.list, emitters.merged);
        emitters.waiting.clear();
        emitters.hasGaps = true;
    }
    if (std::exchange(emitters.hasGaps, false)) {
        std::erase(emitters.list, nullptr);
        for (std::size_t i = 0; i < emitters.list.size(); ++i)
            emitters.list[i]->m_listIndex = i;
    }
    const float seconds = Time::Delta();
    // Each emitter is a few cache lines and its particles lie elsewhere: fetched two and one ahead, they have
    // arrived by the time they are read.
    const std::span<ParticleEmitter* const> list = emitters.list;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        if (i + 2 < count && list[i + 2])
            list[i + 2]->FetchEmitter();
        if (i + 1 < count && list[i + 1])
            list[i + 1]->FetchParticles();
        ParticleEmitter* emitter = list[i];
        if (!emitter)
            continue;
        Guarded([&] { emitter->Advance(seconds); });
        if (!emitter->IsPlaying() && emitter->m_listIndex == i) {
            emitters.list[i] = nullptr;
            emitter->m_listIndex = kUnlisted;
            emitters.hasGaps = true;
        }
    }
}

void ParticleEmitter::FetchEmitter() const {
    const auto* bytes = reinterpret_cast<const char*>(this);
    for (std::size_t offset = 0; offset < sizeof(*this); offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

void ParticleEmitter::FetchParticles() const {
    const auto* bytes = reinterpret_cast<const char*>(m_settled ? static_cast<const void*>(m_particles.data())
                                                                : static_cast<const void*>(m_ends.data()));
    const std::size_t size =
        std::min(m_settled ? m_particles.size() * sizeof(Particle) : m_ends.size() * sizeof(float), 32 * kCacheLine);
    for (std::size_t offset = 0; offset < size; offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

void ParticleEmitter::ChooseMaterial() {
    const auto key =
        static_cast<std::uint8_t>(1 | (settings.mesh ? 2 : 0) | (settings.unlit ? 4 : 0) | (settings.additive ? 8 : 0));
    if (key == m_materialKey)
        return;
    const MaterialPtr& material = ParticleMaterial(settings);
    if (Materials().empty() || Materials().front() != material)
        SetMaterial(material);
    m_materialKey = key;
}

void ParticleEmitter::MoveParticles(float seconds, vec3 drift) {
    if (m_settled) {
        // The particles were read or changed as they are: their `remaining` counts from now on.
        m_ends.resize(m_particles.size() - m_newborn);
        m_firstEnd = kNever;
        for (std::size_t i = 0; i < m_ends.size(); ++i) {
            m_ends[i] = m_particles[i].remaining;
            m_firstEnd = std::min(m_firstEnd, m_ends[i]);
        }
        m_settled = false;
    }
    const vec3 turn = settings.mesh ? vec3(0.7f, 0.4f, 1) : vec3(0, 0, 1);
    if (turn != m_turn || m_since.elapsed > kLongestLag || m_since.speedKept < kLeastSpeedKept)
        Rebase();
    m_turn = turn;

    // Each frame the speed falls by the drag, and then gravity and the drift add theirs.
    Lag& since = m_since;
    if (settings.drag != 0) {
        const float speedKept = std::exp(-settings.drag * seconds);
        since.speedKept *= speedKept;
        since.gained *= speedKept;
    }
    if (settings.gravity != 0) {
        const vec3 down = settings.worldSpace ? -kUp : glm::inverse(Object().Rotation()) * -kUp;
        since.gained += down * (settings.gravity * seconds);
    }
    since.elapsed += seconds;
    since.flown += since.speedKept * seconds;
    since.way += (since.gained + drift) * seconds;

    // Until the first of them dies, the dead need not be counted.
    const std::size_t stored = m_ends.size();
    const float now = since.elapsed + kLeastLife;
    if (!(m_firstEnd > now)) {
        const float* const ends = m_ends.data();
        std::size_t living = 0;
        float first = kNever;
        for (std::size_t i = 0; i < stored; ++i) {
            const float end = ends[i];
            if (end > now) {
                ++living;
                first = std::min(first, end);
            }
        }
        m_gaps = stored - living;
        m_firstEnd = first;
    }
    std::size_t living = stored - m_gaps;
    // The newborn are drawn once where they were born before they age; the dead among them go.
    for (const Particle& particle : std::span(m_particles).subspan(stored))
        living += particle.remaining > 0 ? 1 : 0;
    m_living = static_cast<int>(living);
    if (m_gaps > 0 && 2 * m_gaps >= stored)
        DropDead();
    if (m_ends.empty()) {
        since = {};
        m_firstEnd = kNever;
    }
    m_newborn = 0;
}

void ParticleEmitter::Rebase() const {
    if (m_since.elapsed == 0)
        return;
    for (std::size_t i = 0; i < m_ends.size(); ++i) {
        m_particles[i] = Current(i);
        m_ends[i] -= m_since.elapsed;
    }
    m_firstEnd -= m_since.elapsed;
    m_since = {};
}

void ParticleEmitter::DropDead() const {
    const std::size_t stored = m_ends.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < stored; ++i) {
        if (!(m_ends[i] > m_since.elapsed + kLeastLife))
            continue;
        if (kept != i) {
            m_particles[kept] = m_particles[i];
            m_ends[kept] = m_ends[i];
        }
        ++kept;
    }
    if (kept != stored) {
        m_particles.erase(m_particles.begin() + std::ptrdiff_t(kept), m_particles.begin() + std::ptrdiff_t(stored));
        m_ends.resize(kept);
    }
    m_gaps = 0;
}

void ParticleEmitter::AdoptNewborn() {
    const Lag& since = m_since;
    for (std::size_t i = m_ends.size(); i < m_particles.size(); ++i) {
        Particle& particle = m_particles[i];
        particle.velocity = (particle.velocity - since.gained) / since.speedKept;
        particle.position -= particle.velocity * since.flown + since.way;
        particle.rotation -= m_turn * (particle.spin * since.elapsed);
        m_ends.push_back(since.elapsed + particle.remaining);
        m_firstEnd = std::min(m_firstEnd, m_ends.back());
    }
    m_newborn = 0;
}

void ParticleEmitter::Settle() const {
    if (m_settled)
        return;
    Rebase();
    DropDead();
    for (std::size_t i = 0; i < m_ends.size(); ++i)
        m_particles[i].remaining = m_ends[i];
    m_ends.clear();
    m_firstEnd = kNever;
    m_settled = true;
}

bool ParticleEmitter::Gone(std::size_t index) const {
    return !m_settled && index < m_ends.size() && !(m_ends[index] > m_since.elapsed + kLeastLife);
}

Particle ParticleEmitter::Current(std::size_t index) const {
    Particle particle = m_particles[index];
    if (m_settled || index >= m_ends.size())
        return particle;
    const Lag& since = m_since;
    particle.position += particle.velocity * since.flown + since.way;
    particle.velocity = particle.velocity * since.speedKept + since.gained;
    particle.rotation += m_turn * (particle.spin * since.elapsed);
    particle.remaining = m_ends[index] - since.elapsed;
    return particle;
}

void ParticleEmitter::RunCycle(float seconds, vec3 drift) {
    const float duration = std::max(settings.duration, 0.001f);
    const float from = m_cycleTime;
    m_cycleTime += seconds;
    const Birthplace here(Object());
    if (emissionEnabled) {
        EmitByRate(settings.loop ? seconds : std::min(seconds, duration - from), here, drift);
        EmitBursts(from, m_cycleTime, here);
    }
    m_lastPosition = vec3(here.world[3]);
    if (m_cycleTime < duration)
        return;
    m_emitting = settings.loop;
    m_cycleTime = Wrap(m_cycleTime, duration);
    if (m_emitting && emissionEnabled)
        EmitBursts(0, m_cycleTime, here);
}

/// Spreads the particles over the frame, so that a fast emitter leaves a trail instead of clumps.
void ParticleEmitter::EmitByRate(float seconds, const Birthplace& here, vec3 drift) {
    m_owed = glm::clamp(m_owed + settings.rate * seconds, 0.0f, static_cast<float>(settings.maxParticles));
    const float count = std::floor(m_owed);
    m_owed -= count;
    const vec3 wayBack = settings.worldSpace && m_lastPosition ? *m_lastPosition - vec3(here.world[3]) : vec3(0);
    MakeRoom(static_cast<int>(count));
    for (int left = static_cast<int>(count); left-- > 0;) {
        Particle* particle = Spawn(here);
        if (!particle)
            return;
        const float earlier = static_cast<float>(left) / count;
        particle->position += (wayBack + (particle->velocity + drift) * seconds) * earlier;
    }
}

void ParticleEmitter::EmitBursts(float from, float to, const Birthplace& here) {
    for (const ParticleBurst& burst : settings.bursts) {
        if (burst.time < from || burst.time >= to)
            continue;
        const int count = Random::Shared().Range(burst.minCount, burst.maxCount + 1);
        MakeRoom(count);
        for (int left = count; left > 0; --left)
            Spawn(here);
    }
}

/// Grows the list once for a whole burst rather than step by step.
void ParticleEmitter::MakeRoom(int count) {
    const std::size_t room = std::size_t(std::max(settings.maxParticles - m_living, 0));
    const std::size_t born = std::min(std::size_t(std::max(count, 0)), room);
    if (m_particles.size() + born > m_particles.capacity() && m_gaps > 0)
        DropDead();
    const std::size_t wanted = m_particles.size() + born;
    if (wanted > m_particles.capacity()) {
        // The first time, room for as many as the settings let live at once: a pooled effect then grows once.
        std::size_t most = 2 * m_particles.capacity();
        if (most == 0)
            most = std::size_t(std::max(PeakCount(), 0));
        m_particles.reserve(std::max(wanted, std::min(most, std::size_t(std::max(settings.maxParticles, 0)))));
    }
    m_ends.reserve(m_particles.capacity());
}

ParticleEmitter::Birthplace::Birthplace(const SceneObject& from)
    : world(from.WorldMatrix()), scale(UniformScale(world)), object(from) {}

vec3 ParticleEmitter::Birthplace::Euler() const {
    if (!euler)
        euler = object.Euler();
    return *euler;
}

/// Null when there is no room for another. Its callers make room first (MakeRoom), so the list never grows here.
Particle* ParticleEmitter::Spawn(const Birthplace& here) {
    if (m_living >= settings.maxParticles)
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
        particle.position = TransformPoint(here.world, particle.position);
        particle.velocity = vec3(here.world * vec4(particle.velocity, 0));
        particle.size *= here.scale;
        if (settings.mesh)
            particle.rotation = here.Euler();
    }
    if (particle.spin != 0)
        particle.rotation.z = Random::Shared().Range(0.0f, 360.0f);
    ++m_living;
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
    const ExtentBasis basis{Reach(), settings.streak, Drift()};
    if (!m_extentKnown || basis != m_extentBasis) {
        bool any = false;
        for (std::size_t i = 0; i < m_particles.size(); ++i) {
            if (Gone(i))
                continue;
            const Particle particle = Current(i);
            if (!std::exchange(any, true))
                m_extent = {particle.position, particle.position};
            Cover(m_extent, particle, basis.reach, basis.streak, basis.drift);
        }
        if (!any)
            return {Object().Position(), Object().Position()};
        m_extentKnown = true;
        m_extentBasis = basis;
    }
    return settings.worldSpace ? m_extent : m_extent.Transformed(ParticleSpace());
}

void ParticleEmitter::BuildGeometry(const View& view, const Frustum& sight, MeshData& batch) {
    const mat4 space = ParticleSpace();
    const float scale = UniformScale(space);
    const vec3 drift = Drift();
    // A particle wholly outside the view adds nothing to the picture: it is left out by a ball that holds all it draws.
    const float meshReach = settings.mesh ? MeshReach(*settings.mesh) * LargestScale(space) : 0;
    for (std::size_t i = 0; i < m_particles.size(); ++i) {
        if (Gone(i))
            continue;
        const Particle particle = Current(i);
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
            const vec3 at = TransformPoint(space, particle.position);
            if (!TouchesBall(sight, at, std::abs(meshScale) * meshReach))
                continue;
            const FlatParticle standIn{at, {}, meshScale * scale, particle.rotation.z, color, {}};
            if (!AddDistantMeshParticle(batch, view, *settings.mesh, standIn))
                AddMeshParticle(batch, *settings.mesh,
                                space * Compose(particle.position, FromEuler(particle.rotation), vec3(meshScale)),
                                color);
            continue;
        }
        const vec3 tail = (particle.velocity + drift) * -std::min(settings.streak, age);
        const FlatParticle flat{TransformPoint(space, particle.position),
                                vec3(space * vec4(tail, 0)),
                                size * scale,
                                particle.rotation.z,
                                color,
                                settings.look};
        // Its corners lie within half its size across and along from the line that its tail draws.
        if (TouchesBall(sight, flat.position + flat.tail / 2.0f,
                        glm::length(flat.tail) / 2 + std::abs(flat.size) * 0.75f))
            AddFlatParticle(batch, view, flat);
    }
}

} // namespace platform
