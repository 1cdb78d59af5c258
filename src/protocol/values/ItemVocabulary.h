#pragma once

#include "protocol/world/SceneVocabulary.h"

// The property names of replicated items, as the game server and the local server send them.
namespace qv::MMO::Common {

/// The standard properties of an item. Of the last three only the presence counts.
namespace ItemPropertiesName {
constexpr const char* Name = "name";
constexpr const char* Xp = "xp";
constexpr const char* Ai = "ai";         ///< A bot controlled by the client.
constexpr const char* ServerAi = "svai"; ///< A bot controlled by the server.
constexpr const char* StaticPos = "statpos";
} // namespace ItemPropertiesName

/// The int properties of an avatar. A name with ".max" holds the largest value of the one without.
namespace AvatarPropertiesName {
constexpr const char* Team = World::Rules::CTF::Property_ItemTeam;
constexpr const char* Kills = World::Rules::CTF::Property_ItemKills;
constexpr const char* Deads = World::Rules::CTF::Property_ItemDeads;
constexpr const char* VehicleId = "vehicleId";
constexpr const char* ParId = "parId";
constexpr const char* HatId = "hatId";
constexpr const char* Hp = "hp";
constexpr const char* HpMax = "hp.max";
constexpr const char* MoveSpeed = "move_speed";
constexpr const char* MoveSpeedMax = "move_speed.max";
/// In hundredths.
constexpr const char* DamageMult = "damage_mult";
constexpr const char* DamageMultMax = "damage_mult.max";
constexpr const char* Damage = "damage";
constexpr const char* DamageMax = "damage.max";
constexpr const char* AttackCd = "attack_cd";
constexpr const char* AttackCdMax = "attack_cd.max";
constexpr const char* ArmH = "arm_h";
constexpr const char* ArmHMax = "arm_h.max";
constexpr const char* ArmB = "arm_b";
constexpr const char* ArmBMax = "arm_b.max";
/// The weapon id in hand.
constexpr const char* ActiveWeapon = "$wpn_atv";
/// Followed by the slot number, 0 to 7: the weapon id in that slot.
constexpr const char* WeaponSlotPrefix = "$weapon_";
} // namespace AvatarPropertiesName

} // namespace qv::MMO::Common
