#pragma once

#include "platform/core/BlockPool.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/graphics/Renderer.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace platform {

/// A constant, or a value drawn evenly between two bounds for each particle.
struct ParticleRange {
    float min = 0;
    float max = 0;

    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    int minCount = 1;
    int maxCount = minCount;
    /// Seconds into each cycle.
    float time = 0;
};

/// Where particles are born and which way they leave, in the emitter's own space.
enum class EmissionShape {
    Cone,       ///< From a disc of `radius`, along +z, fanning out by up to `coneAngle`.
    Sphere,     ///< From within `radius`, outwards.
    Hemisphere, ///< The upper half of that.
    Ring,       ///< From the rim of a level circle of `radius`, upwards.
    RingOut,    ///< From the same rim, outwards.
};

/// How a particle without a mesh is drawn. All face the camera.
enum class ParticleLook { Glow, Disc, Square, Ring, Star };

struct ParticleSettings {
    /// Seconds of one cycle of emission.
    float duration = 1;
    bool loop = false;
    bool playOnEnable = true;
    /// Particles a second, spread along the way the emitter has moved.
    float rate = 0;
    std::vector<ParticleBurst, PoolAllocator<ParticleBurst>> bursts{};
    int maxParticles = 256;

    EmissionShape shape = EmissionShape::Cone;
    float radius = 0;
    float coneAngle = 0;

    /// Seconds; multiplied by `lifetimeScale`.
    ParticleRange lifetime = 1;
    float lifetimeScale = 1;
    ParticleRange speed = 0;
    /// The diameter at birth, and the factor it has grown by at death.
    ParticleRange size = 0.2f;
    float growth = 1;
    /// Degrees a second. With any spin, particles are also born at a random angle.
    ParticleRange spin = 0;
    Color color{1, 1, 1, 1};
    /// What the colour has become at death, alpha included. Without it the colour stays.
    std::optional<Color> endColor{};
    /// Whether it also fades away in the second half of its life.
    bool fadeOut = true;

    /// Downward acceleration; negative for rising smoke.
    float gravity = 0;
    /// How fast particles lose their own speed, per second.
    float drag = 0;
    /// Velocity over lifetime: added to the velocity of every living particle.
    std::optional<vec3> drift{};
    /// Whether `drift` is in world space instead of the emitter's.
    bool driftInWorld = false;
    /// Whether particles stay behind in the world when the emitter moves, or go with it.
    bool worldSpace = true;

    ParticleLook look = ParticleLook::Glow;
    /// Adds light, as fire does, instead of covering, as smoke does.
    bool additive = false;
    /// Draws a streak behind the particle, as long as the way it travels in this many seconds.
    float streak = 0;
    /// Draws this small mesh, scaled by the size and turned by the particle's rotation, instead of a flat shape.
    /// Unless additive it is lit and opaque, and fades by shrinking.
    std::shared_ptr<const Mesh> mesh{};
    /// An opaque mesh shows its colours as they are, as a flame does.
    bool unlit = false;
};

/// In world space or the emitter's, as `worldSpace` says.
struct Particle {
    vec3 position{0};
    /// Without the drift.
    vec3 velocity{0};
    /// Euler angles in degrees; a flat particle uses z alone.
    vec3 rotation{0};
    float spin = 0;
    float size = 1;
    Color color{1, 1, 1, 1};
    float lifetime = 1;
    /// Set it to 0 to remove the particle.
    float remaining = 1;
};

/// Emits and moves particles, once a frame after the late updates; all emitters that a camera
/// sees are drawn together. The object's scale scales the effect. Disabling removes the particles.
///
///     object.Add<ParticleEmitter>(ParticleSettings{.bursts = {{8, 12}}, .coneAngle = 25, .speed = {3, 6}});
class ParticleEmitter : public BatchedRenderer {
public:
    explicit ParticleEmitter(ParticleSettings initial = {});

    /// Starts a cycle of emission unless one is running.
    void Play();
    /// Ends the emission; living particles live on.
    void Stop() { m_emitting = false; }
    /// Whether a cycle runs or particles are alive.
    bool IsPlaying() const { return m_emitting || m_living > 0; }
    /// Whether a cycle runs, so that the emitter may still give birth to particles.
    bool IsEmitting() const { return m_emitting; }
    /// Adds particles at once, playing or not.
    void Emit(int count);

    /// The living particles, oldest first, to read and to change in place.
    std::span<Particle> Particles() {
        Settle();
        m_extentKnown = false;
        return m_particles;
    }
    std::span<const Particle> Particles() const {
        Settle();
        return m_particles;
    }
    int ParticleCount() const { return m_living; }

    /// The drift in the space the particles are in.
    vec3 Drift() const;

    /// Moves time on. The engine does this every frame; call it to show an effect already under way.
    void Advance(float seconds);

    Bounds WorldBounds() const override;

    /// May be changed at any time.
    ParticleSettings settings;
    /// Off, neither the rate nor the bursts emit, while the cycle runs on.
    bool emissionEnabled = true;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenMaterialsChanged() override { m_materialKey = 0; }

private:
    /// What every particle born in one frame shares: the emitter's place, the scale it gives and the turn a mesh
    /// particle takes.
    struct Birthplace {
        const mat4& world;
        float scale;
        const SceneObject& object;
        mutable std::optional<vec3> euler{};

        explicit Birthplace(const SceneObject& from);
        vec3 Euler() const;
    };

    bool HasContent() const override { return m_living > 0; }
    void BuildGeometry(const View& view, const Frustum& sight, MeshData& batch) override;
    static void AdvanceAll();
    void ChooseMaterial();
    mat4 ParticleSpace() const;
    void MoveParticles(float seconds, vec3 drift);
    /// Brings the stored particles up to now in place and drops the dead, so that they can be read and changed.
    void Settle() const;
    /// Takes the particles born since the last advance into the moving ones, as they are now.
    void AdoptNewborn();
    /// Moves the base of the stored particles to now.
    void Rebase() const;
    void DropDead() const;
    /// Whether the stored particle at `index` has died since it was stored.
    bool Gone(std::size_t index) const;
    /// The particle at `index` as it is now.
    Particle Current(std::size_t index) const;
    void RunCycle(float seconds, vec3 drift);
    void EmitByRate(float seconds, const Birthplace& here, vec3 drift);
    void EmitBursts(float from, float to, const Birthplace& here);
    void MakeRoom(int count);
    int PeakCount() const;
    Particle* Spawn(const Birthplace& here);
    float Reach() const;
    /// Puts it among the emitters that advance, once it is enabled and has something to do.
    void ListIfPlaying();
    /// Asks the memory for what the next advance reads first: the emitter, and then its particles.
    void FetchEmitter() const;
    void FetchParticles() const;

    /// What the frames since the stored particles' base time did to every particle alike. As the drag scales each
    /// speed and gravity and the drift add the same to all, a particle now is an affine function of itself then.
    struct Lag {
        float elapsed = 0;
        /// The share of its own speed that a particle still has.
        float speedKept = 1;
        /// How far its own speed at the base time has carried it, in seconds of that speed.
        float flown = 0;
        /// The speed that gravity has given, and the way that it and the drift have made.
        vec3 gained{0};
        vec3 way{0};
    };
    /// A frame does not move the particles: each is stored as it was at a base time, `m_since.elapsed` seconds ago,
    /// with the time after the base at which it dies in `m_ends`, and it is worked out as it is now when read or
    /// drawn. A frame only counts the dead; their gaps close once they are half of the list, or to make room.
    /// Settled, `m_particles` holds them as they are now, living only, and their `remaining` counts: so it is for
    /// whoever reads or changes them until the next advance.
    /// Drawn from the shared block lists, so that an emitter made after another has ended reuses its memory.
    mutable std::vector<Particle, PoolAllocator<Particle>> m_particles;
    mutable std::vector<float, PoolAllocator<float>> m_ends;
    mutable Lag m_since;
    /// The turn a spin gives, in the time since then.
    mutable vec3 m_turn{0};
    mutable bool m_settled = true;
    /// The dead among the stored ones, and the time after the base at which the next of the others dies.
    mutable std::size_t m_gaps = 0;
    mutable float m_firstEnd = std::numeric_limits<float>::infinity();
    /// The living particles, those born since the last advance included.
    mutable int m_living = 0;
    /// How many at the end of the list Emit has added since the last advance: each is drawn once before it ages.
    std::size_t m_newborn = 0;
    /// Where the emitter was when it last advanced in this cycle.
    std::optional<vec3> m_lastPosition;
    float m_cycleTime = 0;
    /// The fraction of a particle that the rate still owes.
    float m_owed = 0;
    bool m_emitting = false;
    /// The box the particles cover in their own space, and the reach, streak and drift it was worked out with: any of
    /// them changed, the particles moved or changed in place, and it is worked out again when asked.
    struct ExtentBasis {
        float reach = 0;
        float streak = 0;
        vec3 drift{0};

        bool operator==(const ExtentBasis&) const = default;
    };
    mutable Bounds m_extent{};
    mutable ExtentBasis m_extentBasis;
    mutable bool m_extentKnown = false;
    /// The settings that chose the material; 0 once it has been changed from outside.
    std::uint8_t m_materialKey = 0;
    /// Emitters advance in the order they were enabled.
    std::uint64_t m_enabledAs = 0;
    static constexpr std::size_t kUnlisted = ~std::size_t(0);
    static constexpr std::size_t kWaiting = kUnlisted - 1;
    /// Where it is in the list of emitters that advance, kWaiting until it joins that list, or kUnlisted.
    std::size_t m_listIndex = kUnlisted;
};

} // namespace platform
