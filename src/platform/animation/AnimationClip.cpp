/*
 * Builds key-frame clips and samples them into joint poses. The builder methods file their curves
 * under one track per joint, and Sample evaluates each curve that has keys, leaving the rest at
 * JointPose's defaults. Evaluation finds the two keys around a phase by binary search, which needs
 * keys in rising order, and blends them with a cubic whose tangents are limited.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {
namespace {

using Key = AnimationClip::Key;
using Curve = AnimationClip::Curve;

/// The key at an index that may lie outside the curve: in a cycle the keys repeat, otherwise the ends do.
Key KeyAt(const Curve& curve, int index, bool cyclic) {
    const int count = static_cast<int>(curve.size());
    if (!cyclic)
        return curve[static_cast<std::size_t>(std::clamp(index, 0, count - 1))];
    // Adding count first keeps the dividend from going negative, as division truncates towards
    // zero. With 3 keys, index -1 gives lap -1 and the last key one phase earlier; index 3 gives
    // lap 1 and the first key one phase later.
    const int lap = (index + count) / count - 1;
    const Key& key = curve[static_cast<std::size_t>(index - lap * count)];
    return {key.phase + static_cast<float>(lap), key.value};
}

// Past the end of a clamped curve both keys are the same one, and the fallback avoids dividing by
// zero.
vec3 SlopeBetween(const Key& from, const Key& to, vec3 fallback) {
    return to.phase > from.phase ? (to.value - from.value) / (to.phase - from.phase) : fallback;
}

/// The harmonic mean of two slopes, and flat at a turning point: the choice that rules out overshoot.
vec3 Tangent(vec3 before, vec3 after) {
    vec3 tangent{0};
    for (int axis = 0; axis < 3; ++axis)
        if (const float product = before[axis] * after[axis]; product > 0)
            tangent[axis] = 2 * product / (before[axis] + after[axis]);
    return tangent;
}

// The curve must hold at least one key; Sample checks that.
vec3 Evaluate(const Curve& curve, float phase, bool loops) {
    if (curve.size() == 1)
        return curve.front().value;
    const bool cyclic = loops && curve.back().phase < 1;
    // The first key after the phase, so a key exactly at the phase counts as `from`.
    const int next = static_cast<int>(std::ranges::upper_bound(curve, phase, {}, &Key::phase) - curve.begin());
    const Key from = KeyAt(curve, next - 1, cyclic);
    const Key to = KeyAt(curve, next, cyclic);
    const float span = to.phase - from.phase;
    // Before the first or after the last key of a curve that does not wrap, both ends are the same
    // key, and its value holds.
    if (span <= 0)
        return from.value;

    // A loop keeps its speed at the ends of the curve, a one-shot eases in and out.
    const vec3 slope = (to.value - from.value) / span;
    const vec3 atEnds = loops ? slope : vec3(0);
    const vec3 leave = Tangent(SlopeBetween(KeyAt(curve, next - 2, cyclic), from, atEnds), slope);
    const vec3 arrive = Tangent(slope, SlopeBetween(to, KeyAt(curve, next + 1, cyclic), atEnds));
    const float t = (phase - from.phase) / span;
    // The second term vanishes at t = 0 and t = 1, so the curve meets its keys. From 0 to 10 over
    // a span of 1 with both tangents 10, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a straight line.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + (leave * (1 - t) - arrive * t) * (span * t * (1 - t));
}

} // namespace

// A zero or negative length becomes 0.001.
AnimationClip::AnimationClip(float seconds, Ending ending) : m_length(std::max(seconds, 0.001f)), m_ending(ending) {}

AnimationClip& AnimationClip::Rotate(const std::string& joint, Curve keys) {
    Track& track = TrackOf(joint);
    track.angles = std::move(keys);
    // Recomputed on each call, because new keys replace the old ones.
    track.heldRotation = track.angles.size() == 1 ? FromEuler(track.angles.front().value) : quat{1, 0, 0, 0};
    return *this;
}

AnimationClip& AnimationClip::Move(const std::string& joint, Curve keys) {
    TrackOf(joint).offset = std::move(keys);
    return *this;
}

AnimationClip& AnimationClip::Scale(const std::string& joint, Curve keys) {
    TrackOf(joint).scale = std::move(keys);
    return *this;
}

AnimationClip& AnimationClip::Event(float phase, std::string name) {
    m_events.push_back({phase, std::move(name)});
    return *this;
}

JointPose AnimationClip::Sample(const Track& track, float phase) const {
    JointPose pose;
    if (!track.offset.empty())
        pose.offset = Evaluate(track.offset, phase, Loops());
    if (track.angles.size() == 1)
        pose.rotation = track.heldRotation;
    else if (!track.angles.empty())
        pose.rotation = FromEuler(Evaluate(track.angles, phase, Loops()));
    if (!track.scale.empty())
        pose.scale = Evaluate(track.scale, phase, Loops());
    return pose;
}

AnimationClip::Track& AnimationClip::TrackOf(const std::string& joint) {
    const auto found = std::ranges::find(m_tracks, joint, &Track::joint);
    // Adding a track may move the others in memory, so a returned reference is good only until the
    // next new joint.
    return found != m_tracks.end() ? *found : m_tracks.emplace_back(Track{joint, {}, {}, {}, {1, 0, 0, 0}});
}

} // namespace platform
