#pragma once

#include "content/models/character/CharacterRig.h"
#include "gameplay/avatars/Player.h"

namespace qv::content {

/// The last touch to the pose of the local player's model, after the camera has moved. The camera looks past the
/// shoulder, so a gun is turned in the hand until it points at what is under the reticle. In first person, where the
/// body is not drawn, the hands are carried along in front of the camera and get a pair of forearms of their own.
class WeaponHold : public Component {
public:
    WeaponHold(LevelObjects::Player& player, const CharacterRig& rig, int vehicleId);

private:
    struct Placement {
        vec3 position;
        quat rotation;
    };

    int CallOrder() const override { return 1; }
    void WhenCreated() override;
    void LateFrame() override;

    /// What the animation places the hands in, or what stands in for it before the camera.
    Placement HandSpace(const Camera& camera, bool holdsGun) const;
    void ShowForearm(SceneObject& forearm, const Placement& space, const SceneObject& hand, float side) const;
    void AimMuzzle(WeaponController& weapon, vec3 target, vec3 sight) const;

    Handle<LevelObjects::Player> m_player;
    Handle<SceneObject> m_body;
    Handle<SceneObject> m_grip;
    Handle<SceneObject> m_leftHand;
    Handle<SceneObject> m_forearms;
    quat m_gripRotation;
    int m_vehicleId;
};

} // namespace qv::content
