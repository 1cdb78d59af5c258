/*
 * Builds the pick-up catalogue from a fixed list, pairing weapon rows with their ammunition and
 * noting each entry's position under its tiers. Weapon rows are looked up during construction, so
 * the weapon table has to be filled before the first use. Lookups then go by position.
 */
#include "staticdb/BonusDb.h"

#include "platform/core/RunLocal.h"
#include "staticdb/StaticDb.h"

#include <optional>

namespace qv::StaticData::Bonuses {
namespace {

using enum EBonusType;

struct Entry {
    int weaponId;
    int bulletStorage;
    // Unused places are empty. An entry without any tier still takes up a position but is listed
    // under none.
    std::optional<EBonusType> tiers[2];
};

// A spawner's "bonusId" is a position in this list, so the game servers hold the same list in the same order.
// clang-format off
constexpr Entry kEntries[] = {
    // id ammo  tiers
    {14, 30,   {HIGHT}},
    {15, 25,   {HIGHT}},
    {17, 15,   {LOW, MEDIUM}},
    {18, 8,    {LOW, MEDIUM}},
    {19, 8,    {MEDIUM}},
    {20, 12,   {MEDIUM, HIGHT}},
    {21, 12,   {HIGHT}},
    {22, 20,   {MEDIUM}},
    {23, 14,   {LOW}},
    {24, 14,   {LOW}},
    {25, 12,   {MEDIUM}},
    {26, 0,    {LOW}},
    {27, 0,    {LOW}},
    {28, 0,    {LOW}},
    {29, 0,    {LOW}},
    {30, 0,    {LOW}},
    {31, 0,    {LOW}},
    {32, 0,    {HIGHT}},
    {33, 0,    {MEDIUM}},
    {34, 0,    {MEDIUM}},
    {35, 8,    {HIGHT}},
    {36, 0,    {MEDIUM}},
    {37, 0,    {HIGHT}},
    {38, 0,    {HIGHT}},
    {39, 40,   {MEDIUM}},
    {41, 35,   {MEDIUM}},
    {42, 25,   {MEDIUM}},
    {43, 0,    {LOW}},
    {44, 0,    {EPIC}},
    {45, 20,   {EPIC}},
    {46, 0,    {EPIC}},
    {47, 0,    {}},
    {48, 38,   {MEDIUM}},
    {49, 8,    {EPIC}},
    {50, 32,   {MEDIUM}},
    {51, 25,   {HIGHT}},
    {53, 0,    {EPIC}},
    {54, 60,   {EPIC}},
    {55, 35,   {MEDIUM}},
    {56, 20,   {MEDIUM}},
    {57, 10,   {MEDIUM}},
    {58, 100,  {HIGHT}},
    {59, 100,  {EPIC}},
    {60, 0,    {GRENATE_LOW, GRENATE_MEDIUM}},
    {61, 0,    {GRENATE_MEDIUM, GRENATE_HIGHT}},
    {62, 0,    {GRENATE_HIGHT}},
    {63, 2,    {GRENATE_HIGHT}},
    {64, 3,    {EPIC}},
    {65, 4,    {EPIC}},
    {66, 6,    {EPIC}},
    {67, 30,   {MEDIUM}},
    {68, 30,   {HIGHT}},
    {69, 30,   {EPIC}},
    {70, 500,  {EPIC}},
    {71, 10,   {EPIC}},
    {72, 20,   {MEDIUM}},
    {73, 20,   {HIGHT}},
    {74, 30,   {HIGHT}},
};
// clang-format on

} // namespace

BonusDb::BonusDb() {
    // Every tier gets its list now, even if it stays empty, because PushTo uses at(), which throws
    // for a missing key.
    for (EBonusType tier : {LOW, MEDIUM, HIGHT, EPIC, GRENATE_LOW, GRENATE_MEDIUM, GRENATE_HIGHT})
        m_type2bouse[tier] = {};
    for (const Entry& entry : kEntries) {
        // Added even when the weapon is not found; leaving it out would shift the positions of all
        // later entries.
        m_bonuses.push_back({StaticDb::Instance().weapon.Find(entry.weaponId), entry.bulletStorage});
        for (const auto& tier : entry.tiers) {
            if (tier)
                PushTo(*tier);
        }
    }
}

BonusDb& BonusDb::Instance() {
    static platform::RunLocal<BonusDb> instance;
    return *instance;
}

void BonusDb::PushTo(bool low, bool medium, bool higth, bool epic) {
    // Covers the four plain tiers; the grenade tiers are reached through the other overload.
    for (const auto& [wanted, tier] : {std::pair{low, LOW}, {medium, MEDIUM}, {higth, HIGHT}, {epic, EPIC}}) {
        if (wanted)
            PushTo(tier);
    }
}

void BonusDb::PushTo(EBonusType type) {
    // Refers to the entry added last, so it must run before the next one is added. Weapon 17 is
    // the third entry: the size is 3, and position 2 goes into LOW and MEDIUM.
    m_type2bouse.at(type).push_back(static_cast<int>(m_bonuses.size()) - 1);
}

const Bonus* BonusDb::Find(int bonusId) const {
    // The range is tested before the element is touched, and the signed size keeps the comparison
    // with an int exact.
    if (bonusId < 0 || bonusId >= std::ssize(m_bonuses) || !m_bonuses[bonusId].m_recordWeapon)
        return nullptr;
    // Points into the vector, so adding to m_bonuses can invalidate it.
    return &m_bonuses[bonusId];
}

} // namespace qv::StaticData::Bonuses
