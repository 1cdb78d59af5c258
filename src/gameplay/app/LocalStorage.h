#pragma once

#include "platform/core/Color.h"
#include "platform/core/Members.h"

#include <string>
#include <vector>

namespace qv {

/// The player's profile on this device, kept in the sealed preference store. Change the fields, then Save.
struct LocalStorage {
    static constexpr std::string_view kJsonName = "Core.LocalStorage";
    static constexpr Color DEF_PRIMARY{102 / 255.0f, 140 / 255.0f, 0, 0.5f};
    static constexpr Color DEF_SECONDARY{163 / 255.0f, 199 / 255.0f, 226 / 255.0f, 0.5f};
    static constexpr int DEF_VEHICLE = 0;
    static constexpr std::size_t kSlotCount = 8;

    /// Loaded on first use; a new one when none is stored or it cannot be read.
    static LocalStorage& Instance();
    void Save() const;

    /// Signs the player in, and is all that stands for the account: never log it.
    std::string m_accessToken;
    int m_selectedMech = DEF_VEHICLE;
    /// A weapon id for each ESlotType; -1 for none.
    std::vector<int> m_mechSlots = std::vector<int>(kSlotCount, -1);
    int m_parachuteId = -1;
    int m_hatId = -1;
    QV_MEMBERS(m_accessToken, m_selectedMech, m_mechSlots, m_parachuteId, m_hatId)
};

} // namespace qv
