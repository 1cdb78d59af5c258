/*
 * Finds the vehicle's row among the account's owned items and reads the part's level from its
 * column, or else gives 0.
 */
#include "ui/lobby/garage/PartLevel.h"

#include "ui/lobby/common/LobbyClient.h"

namespace qv {

PartLevel PartLevel::Of(int vehicleId, EUpgradeType part) {
    const auto row = Reseption::FindOwnedItem(LobbyClient().Items(), &StaticData::item::vehicle_id, vehicleId);
    const Reseption::ItemColumn column = Reseption::UpgradeColumn(part);
    return {row && column ? ((*row).*column)->Value() : 0};
}

} // namespace qv
