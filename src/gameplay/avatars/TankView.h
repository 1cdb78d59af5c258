#pragma once

#include "gameplay/weapons/WeaponSlot.h"
#include "platform/scene/Template.h"

namespace platform {
class Animator;
class Renderer;
} // namespace platform

namespace qv {

/// Marks a hat's model, or a head piece built into a vehicle, and says what it covers.
class HatView : public Component {
public:
    bool m_isHat = false;
    bool m_isMask = false;
};

/// The model of an avatar, in a battle or on a screen. Make one with Factory::InstanceTankView.
class TankView : public Component {
public:
    /// Null when the model has no such mount point.
    WeaponSlot* GetWeaponSlot(ESlotType type) const;
    /// An id below 1 takes the hat off; an id without a template changes nothing.
    void SetHat(int hatId);
    /// For the first-person view.
    void HideBody(bool hide);
    /// Whether the body was drawn in the last frame.
    bool IsVisible() const;
    /// Whether the model keeps a weapon in this slot from showing, as a hat does a helmet.
    bool IsOwerrideVisual(ESlotType slotType) const;
    void EnableParticles(bool enable);

    /// The camera's pivot, which it turns to its own heading.
    Handle<SceneObject> m_body;
    /// Its materials are the skins, by vehicle id.
    Handle<Renderer> m_bodyRenderer;
    Handle<Animator> m_animator;
    // A model has the mount points, bones and hats of its own build, any of which may be none.
    std::vector<Handle<WeaponSlot>> m_weaponSlots;
    /// Each pitches with the aim, about its own y axis.
    std::vector<Handle<SceneObject>> m_aimBones;
    /// The hands.
    Handle<WeaponSlot> m_activeWeapon;
    /// What the first-person view hides.
    std::vector<Handle<SceneObject>> m_bodyView;
    std::vector<Handle<HatView>> m_defaultHats;
    QV_REQUIRED(m_body, m_bodyRenderer, m_animator, m_activeWeapon)

private:
    void ShowHeadPieces(bool shown);

    Handle<HatView> m_activeHat;
};

/// On a child of a model: raises dust where the walk animation sets a foot down.
class RoboAnimationEffects : public Component {
public:
    void Walk_OnLegLandingL() const { ShowLanding(m_Leg_L); }
    void Walk_OnLegLandingR() const { ShowLanding(m_Leg_R); }

    /// Pooled, so it carries an ObjectInPool.
    Template<> m_legLandingEffectPref;
    Handle<SceneObject> m_Leg_R;
    Handle<SceneObject> m_Leg_L;
    QV_REQUIRED(m_legLandingEffectPref, m_Leg_R, m_Leg_L)

private:
    void WhenStarted() override;
    void ShowLanding(Handle<SceneObject> leg) const;

    Handle<Renderer> m_renderer;
};

} // namespace qv
