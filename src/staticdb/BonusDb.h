#pragma once

#include "staticdb/Enums.h"
#include "staticdb/Records.h"

#include <map>
#include <memory>
#include <vector>

namespace qv::StaticData::Bonuses {

/// Something a pick-up spawner can offer.
struct Bonus {
    /// Null when the weapon table lacked the row as the catalogue was built.
    std::shared_ptr<weapon> m_recordWeapon;
    int m_bulletStorage = 0;
};

/// The pick-up catalogue. It is built at the first use from the weapon rows of that moment and keeps them. The lobby
/// may have sent a weapon table without one of them: that entry keeps its place and offers nothing. Main thread only.
class BonusDb {
public:
    BonusDb();
    static BonusDb& Instance();

    /// The entry that a spawner's "bonusId" names, or null, also for an entry that offers nothing.
    const Bonus* Find(int bonusId) const;

    /// Adds the last entry to the chosen tiers.
    void PushTo(bool low, bool medium, bool higth, bool epic);
    void PushTo(EBonusType type);

    std::vector<Bonus> m_bonuses;
    /// For every tier, the positions in m_bonuses that its spawners draw from.
    std::map<EBonusType, std::vector<int>> m_type2bouse;
};

} // namespace qv::StaticData::Bonuses
