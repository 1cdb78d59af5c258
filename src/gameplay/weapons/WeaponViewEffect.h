#pragma once

#include "platform/core/BlockPool.h"
#include "platform/scene/Template.h"
#include "rendering/effects/SoundEffects.h"

namespace platform {
class LineRenderer;
class ParticleEmitter;
struct RayHit;
} // namespace platform

namespace qv {

/// What firing looks and sounds like: muzzle flashes, tracers and beams along its z axis, and the impacts.
class WeaponViewEffect : public Component {
public:
    /// Seconds that an instance needs after EndFire to die away.
    static constexpr float kFadeTime = 2;

    bool InFire() const { return m_inFire; }
    void BeginFire();
    void OnShoot();
    /// Stretches the tracers and beams to this range.
    void SetMaxDist(float distance);
    /// Whether the range matters in a frame without a shot: a beam is drawn, or a tracer still emits.
    bool NeedsRange() const;
    /// Answers kFadeTime.
    float EndFire();

    // These two read only the template's fields, so they are called on its prototype.
    void CreareGroundEffect(const RayHit& hit) const;
    void CreareHitEffect(int chankId, const RayHit& hit) const;

    /// An effect is made whenever fire begins, so its lists come from the shared block lists.
    template <class T>
    using Parts = std::vector<Handle<T>, PoolAllocator<Handle<T>>>;

    // Each weapon has the parts of these that it shows; any may be left empty.
    Parts<ParticleEmitter> m_particles;
    Handle<Utils::SoundLooper> m_sound;
    /// Tracers.
    Parts<ParticleEmitter> m_bullets;
    /// Beams, each of two points; their children sit at the far end.
    Parts<LineRenderer> m_lines;
    /// Whether the effect stays on the muzzle.
    bool m_localSpace = true;
    bool m_linesStartAnim = true;
    float m_linesEndAnimTime = 0.2f;
    /// A beam ends by fading instead of narrowing.
    bool m_linesFadeAnim = false;
    /// Without it there are no impact effects at all.
    Template<> m_groundExplosion;

private:
    Routine AnimateLaserStart(Handle<LineRenderer> laser);
    Routine AnimateLaserEnd(Handle<LineRenderer> laser);

    bool m_inFire = false;
};

} // namespace qv
