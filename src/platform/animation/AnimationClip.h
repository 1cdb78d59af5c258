#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Where a joint is relative to its rest pose.
struct JointPose {
    vec3 offset{0};
    quat rotation{1, 0, 0, 0};
    vec3 scale{1};
};

/// Key frames for named joints. Keys are relative to the pose a joint has when its animator first runs, so one clip
/// fits rigs of any proportions. Build it once and share it:
///
///     auto walk = std::make_shared<AnimationClip>(0.8f, AnimationClip::Loop);
///     walk->Rotate("LegL", {{0, {30, 0, 0}}, {0.5f, {-30, 0, 0}}}).Pose("Spine", {5, 0, 0}).Event(0, "StepL");
class AnimationClip {
public:
    enum Ending { Hold, Loop };

    struct Key {
        /// 0 at the clip's start, 1 at its end; keys are given in rising order.
        float phase;
        vec3 value;
    };
    /// A smooth curve through its keys that never overshoots them. In a looping clip it returns from the last key
    /// to the first, unless there is a key at phase 1 (a spin from 0 to 360 degrees, which is then even).
    using Curve = std::vector<Key>;

    struct Track {
        std::string joint;
        Curve offset;
        Curve angles;
        Curve scale;
        /// The turn of `angles` when they hold one key, worked out once: poses are mostly such.
        quat heldRotation{1, 0, 0, 0};
    };

    struct TimedEvent {
        float phase;
        std::string name;
    };

    explicit AnimationClip(float seconds = 1, Ending ending = Loop);

    /// Euler angles in degrees about the joint's own axes.
    AnimationClip& Rotate(const std::string& joint, Curve keys);
    /// The same angles throughout the clip.
    AnimationClip& Pose(const std::string& joint, vec3 angles) { return Rotate(joint, Curve{{0, angles}}); }
    /// Added to the joint's local position.
    AnimationClip& Move(const std::string& joint, Curve keys);
    /// Multiplies the joint's local scale.
    AnimationClip& Scale(const std::string& joint, Curve keys);
    /// Has Animator::onEvent raised whenever the clip passes the phase.
    AnimationClip& Event(float phase, std::string name);

    float Length() const { return m_length; }
    bool Loops() const { return m_ending == Loop; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<TimedEvent>& Events() const { return m_events; }

    JointPose Sample(const Track& track, float phase) const;

private:
    Track& TrackOf(const std::string& joint);

    float m_length;
    Ending m_ending;
    std::vector<Track> m_tracks;
    std::vector<TimedEvent> m_events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace platform
