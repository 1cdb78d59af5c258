#pragma once

#include "platform/animation/Animator.h"
#include "platform/graphics/Renderer.h"

#include <array>

namespace qv::content {

/// The named parts of a character. It stands on its root's origin, faces +z and is 1.9 tall.
struct CharacterRig {
    /// A box that follows the animation; put its collider on `object`.
    struct HitZone {
        Handle<SceneObject> object;
        vec3 size;
    };

    /// A child of the root. It carries the renderer, the animator and the whole skeleton; turn it to the heading.
    Handle<SceneObject> body;
    Handle<JointedMeshRenderer> renderer;
    /// See CharacterAnimations.h for its parameters and events.
    Handle<Animator> animator;
    /// Its own y axis points to the character's right, so a turn about it pitches the upper body.
    Handle<SceneObject> aimBone;
    /// Where the weapon in hand goes, with no offset or rotation.
    Handle<SceneObject> hand;
    /// Where the weapons are carried, by slot: two long guns, pistol, melee, grenade, body armour, head, item.
    /// Hats go on the head mount too.
    std::array<Handle<SceneObject>, 8> mounts;
    /// The outfit's own hair or headwear, and what covers its face. They vanish while switched off.
    Handle<SceneObject> defaultHat, defaultMask;
    Handle<SceneObject> leftFoot, rightFoot;
    HitZone headZone, bodyZone;

    /// Moves the animation on and poses the character now, without waiting for a frame.
    void Advance(float seconds) const;
};

inline constexpr int kBodyArmourMount = 5;
inline constexpr int kHeadMount = 6;

/// Builds a character in the outfit of `vehicleId` under `root`. It is drawn in one call, with a cheaper far form.
/// Each outfit has a mesh of its own, so each needs its own template.
CharacterRig BuildCharacter(SceneObject& root, int vehicleId);

} // namespace qv::content
