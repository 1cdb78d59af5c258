#pragma once

namespace qv::StaticData {

/// The ids of the table `weapon_type`.
enum class EWeaponType { SIMPLE = 1, VULCAN = 2, GUIDED = 3, PASSIVE = 4 };

/// The ids of the table `weapon_slot_type`.
enum class EWeaponSlotType { AUTO = 0, PISTOL = 1, MELEE = 2, GRENADE = 3, ARMOR_HEAD = 4, ARMOR_BODY = 5, ITEM = 6 };

/// The hit zones of an avatar.
enum class EChunks { HEAD = 1, BODY = 2 };

namespace Bonuses {
/// The tier of a pick-up spawner.
enum class EBonusType { LOW, MEDIUM, HIGHT, EPIC, GRENATE_LOW, GRENATE_MEDIUM, GRENATE_HIGHT };
} // namespace Bonuses

} // namespace qv::StaticData
