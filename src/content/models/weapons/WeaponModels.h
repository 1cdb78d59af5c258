#pragma once

#include "content/models/Model.h"
#include "content/models/character/CharacterAnimations.h"
#include "platform/graphics/Mesh.h"

#include <span>

namespace qv::content {

/// What a weapon is. What each kind does and how it is shown is its row of KindRow (WeaponKinds.h).
enum class WeaponKind {
    Pistol,
    Smg,
    Rifle,
    Shotgun,
    Sniper,
    MachineGun,
    Flamethrower,
    /// Lobs one shell per press.
    GrenadeLauncher,
    /// Shouldered, and fires for as long as it is held.
    Launcher,
    Grenade,
    Mine,
    Melee,
    Heal,
    BodyArmour,
    Helmet
};

/// What the moving part of a weapon does during an attack: turn about its own z axis, or be gone for a while.
enum class WeaponMotion { None, Spin, Vanish };

/// A weapon modelled around its grip, pointing along +z. Armour is modelled around the torso or the head.
struct WeaponDesign {
    int id;
    WeaponKind kind;
    WeaponPose pose;
    Model::Builder build;
    vec3 muzzle;
    WeaponMotion motion = WeaponMotion::None;
    /// Modelled around the muzzle when it spins, else around the grip like the rest.
    Model::Builder buildMovingPart;

    bool IsWorn() const { return kind == WeaponKind::BodyArmour || kind == WeaponKind::Helmet; }
    /// The weapon together with its moving part.
    Model Whole() const;
};

/// In the order of their ids.
std::span<const WeaponDesign> WeaponDesigns();
/// Null for an id without a model.
const WeaponDesign* FindWeaponDesign(int weaponId);

/// The name of the object that shows a helmet. A character takes off its own hat while it wears one.
inline constexpr const char* kHelmetObject = "Helmet";

struct WeaponRig {
    /// Its forward is the line of fire.
    Handle<SceneObject> muzzle;
    /// Empty when the design has no motion.
    Handle<SceneObject> movingPart;
};

/// Builds the weapon under `root`, which belongs on a character's hand or mount with no offset or rotation. Recoil
/// slides a model along its root's +x, so the barrel points along -x; on its own a weapon is thus seen from the side.
WeaponRig BuildWeapon(SceneObject& root, const WeaponDesign& design);

/// A place for a weapon's root, such that the barrel points along the z axis of `euler`.
SceneObject& AddWeaponMount(SceneObject& parent, vec3 position, vec3 euler);

/// What is seen of a bullet row in flight (or lying, for the mine), nose along +z. Show it with ModelMaterial().
/// Every id has one: a plain slug when nothing else fits.
MeshPtr BulletMesh(int bulletId);

} // namespace qv::content
