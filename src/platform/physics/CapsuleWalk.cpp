#include "platform/physics/CapsuleWalk.h"

#include <algorithm>

namespace platform::geometry {
namespace {

constexpr float kSkin = CapsuleWalk::kSkin;
/// Well above the rounding of coordinates a kilometre from the origin.
constexpr float kTolerance = 0.001f;
constexpr float kNoMotion = 1e-5f;
constexpr int kMaxSlides = 4;
constexpr int kMaxEscapes = 4;

vec3 Level(vec3 value) {
    return {value.x, 0, value.z};
}

struct Impact {
    float fraction;
    Separation at;
};

/// The gap to a convex obstacle is a convex function of the way travelled, so following its tangent never
/// overshoots, and a tangent that stays clear proves a miss.
std::optional<Impact> FindImpact(const Capsule& capsule, vec3 motion, float maxFraction, const Convex& obstacle) {
    constexpr int kMaxRefinements = 12;
    Impact impact{0, Separate(capsule, obstacle)};
    const float clear = std::min(kSkin - kTolerance, impact.at.gap - kTolerance / 10);
    for (int i = 0; i < kMaxRefinements; ++i) {
        const float approach = -glm::dot(motion, impact.at.normal);
        if (approach <= 0 || impact.at.gap - approach * (maxFraction - impact.fraction) >= clear)
            return {};
        if (impact.at.gap <= kSkin + kTolerance)
            break;
        impact.fraction = std::min(maxFraction, impact.fraction + (impact.at.gap - kSkin) / approach);
        impact.at = Separate(capsule.Moved(motion * impact.fraction), obstacle);
    }
    return impact;
}

} // namespace

CapsuleWalk::Result CapsuleWalk::Move(vec3 motion) const {
    Result state;
    Move(motion, state);
    return state;
}

void CapsuleWalk::Move(vec3 motion, Result& state) const {
    state.offset = vec3(0);
    state.grounded = false;
    state.touches.clear();
    Escape(state);
    if (motion.y > 0)
        Slide(state, kUp * motion.y, Pass::Free);
    Walk(state, Level(motion));
    if (motion.y > 0)
        return;

    const float before = state.offset.y;
    Slide(state, kUp * motion.y, Pass::Down);
    // Wedged between two steep faces counts as standing, or there would be no way to jump out.
    const bool wedged = before - state.offset.y < -motion.y * 0.05f;
    state.grounded = wedged || FindGround(state.offset).has_value();
}

/// Leaves whatever the capsule was placed in, without being pushed through anything else on the way.
void CapsuleWalk::Escape(Result& state) const {
    for (int round = 0; round < kMaxEscapes; ++round) {
        const Capsule capsule = m_capsule.Moved(state.offset);
        const Bounds reach = BoundsOf(capsule).Grown(kSkin);
        Separation deepest{kSkin};
        for (const Obstacle& obstacle : m_obstacles) {
            if (!obstacle.bounds.Meets(reach))
                continue;
            if (const Separation at = Separate(capsule, obstacle.shape); at.gap < deepest.gap)
                deepest = at;
        }
        if (deepest.gap > kSkin / 2)
            return;
        Slide(state, deepest.normal * (kSkin - deepest.gap), Pass::Free);
    }
}

/// Moves sideways; when that is cut short, tries again from a step higher and keeps the better of the two.
void CapsuleWalk::Walk(Result& state, vec3 sideways) const {
    const vec3 start = state.offset;
    const vec3 heading = Normalized(sideways);
    Slide(state, sideways, Pass::Sideways);
    const float progress = glm::dot(state.offset - start, heading);
    if (progress > glm::length(sideways) * 0.99f - kNoMotion)
        return;
    const auto ground = FindGround(start);
    if (!ground)
        return;

    // The step's touches go on the end of the list, and come off again if the step is not taken.
    const std::size_t touched = state.touches.size();
    Result stepped{start, false, std::move(state.touches)};
    const auto taken = [&] {
        float fraction = 0;
        Sweep(stepped, kUp * m_limits.stepHeight, fraction);
        Slide(stepped, sideways, Pass::Sideways);
        if (glm::dot(stepped.offset - start, heading) < progress + kTolerance)
            return false;
        const auto drop = Sweep(stepped, kUp * (start.y - stepped.offset.y), fraction);
        const auto landing = drop ? FindGround(stepped.offset) : std::nullopt;
        const float highest = std::max(ground->at.point.y, FootHeight(start)) + m_limits.stepHeight + kTolerance;
        return !(drop && (!landing || landing->at.point.y > highest));
    }();
    state.touches = std::move(stepped.touches);
    if (taken)
        state.offset = stepped.offset;
    else
        state.touches.erase(state.touches.begin() + std::ptrdiff_t(touched), state.touches.end());
}

void CapsuleWalk::Slide(Result& state, vec3 motion, Pass pass) const {
    const vec3 wanted = motion;
    vec3 lastNormal{0};
    for (int slide = 0; slide < kMaxSlides && glm::length(motion) > kNoMotion; ++slide) {
        float fraction = 0;
        const auto touch = Sweep(state, motion, fraction);
        if (!touch || (pass == Pass::Down && FindGround(state.offset)))
            return;

        // Too steep to walk up is as good as a wall.
        vec3 normal = touch->at.normal;
        if (pass == Pass::Sideways && std::abs(normal.y) < m_limits.minFlatness)
            normal = Normalized(Level(normal));
        const vec3 rest = motion * (1 - fraction);
        motion = rest - normal * glm::dot(rest, normal);
        if (glm::dot(motion, lastNormal) < -kNoMotion) {
            const vec3 crease = Normalized(glm::cross(normal, lastNormal));
            motion = crease * glm::dot(rest, crease);
        }
        if (glm::dot(motion, wanted) <= 0)
            return;
        lastNormal = normal;
    }
}

/// Advances as far along the motion as is free and notes what stopped it.
std::optional<CapsuleWalk::Touch> CapsuleWalk::Sweep(Result& state, vec3 motion, float& fraction) const {
    const Capsule capsule = m_capsule.Moved(state.offset);
    const Bounds reach = BoundsOf(capsule).Joined(BoundsOf(capsule.Moved(motion))).Grown(kSkin);
    std::optional<Touch> first;
    fraction = 1;
    for (std::size_t i = 0; i < m_obstacles.size(); ++i) {
        if (!m_obstacles[i].bounds.Meets(reach))
            continue;
        if (const auto impact = FindImpact(capsule, motion, fraction, m_obstacles[i].shape)) {
            fraction = impact->fraction;
            first = Touch{i, impact->at};
        }
    }
    state.offset += motion * fraction;
    if (first)
        state.touches.push_back(*first);
    return first;
}

/// The highest contact that bears the capsule.
std::optional<CapsuleWalk::Touch> CapsuleWalk::FindGround(vec3 offset) const {
    const Capsule capsule = m_capsule.Moved(offset);
    const Bounds reach = BoundsOf(capsule).Grown(2 * kSkin);
    std::optional<Touch> ground;
    for (std::size_t i = 0; i < m_obstacles.size(); ++i) {
        if (!m_obstacles[i].bounds.Meets(reach))
            continue;
        const Separation at = Separate(capsule, m_obstacles[i].shape);
        if (Bears(at) && (!ground || at.point.y > ground->at.point.y))
            ground = Touch{i, at};
    }
    return ground;
}

bool CapsuleWalk::Bears(const Separation& at) const {
    constexpr float kLeastLift = 0.1f;
    return at.gap < 1.25f * kSkin && at.normal.y > kLeastLift &&
           std::max(at.normal.y, at.flatness) >= m_limits.minFlatness;
}

float CapsuleWalk::FootHeight(vec3 offset) const {
    return std::min(m_capsule.a.y, m_capsule.b.y) - m_capsule.radius - kSkin + offset.y;
}

} // namespace platform::geometry
