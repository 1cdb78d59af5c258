/*
 * Builds, searches and updates the rows of owned items. Columns are passed as member pointers, so
 * one search serves every id column and one table of columns serves all upgrade parts.
 */
#include "netclient/lobby/OwnedItems.h"

#include "platform/core/Failure.h"
#include "platform/core/Saturated.h"

#include <array>
#include <cmath>

namespace qv::MMO::Client::Reseption {
namespace {

using StaticData::item;
using Number = SqlTables::Variant<int>;

// In the order of EUpgradeType.
constexpr std::array<ItemColumn, 5> kUpgradeColumns = {&item::upgrade_tower, &item::upgrade_gun, &item::upgrade_armor,
                                                       &item::upgrade_track, &item::upgrade_engine};

// Negative ids stand for none, while 0 stays a real id: -1 becomes null and 0 does not.
Number NullIfNegative(int id) {
    return Number(id, id < 0);
}

} // namespace

OwnedItem MakeOwnedItem(int id, const Common::Operations::SItemInfo& info) {
    return std::make_shared<item>(item{
        .id = id,
        .vehicle_id = NullIfNegative(info.m_vehicleId),
        .upgrade_tower = int{info.m_upgradeTower},
        .upgrade_gun = int{info.m_upgradeGun},
        .upgrade_armor = int{info.m_upgradeArmor},
        .upgrade_engine = int{info.m_upgradeEngine},
        .upgrade_track = int{info.m_upgradeTrack},
        .weapon_id = NullIfNegative(info.m_weaponId),
        .custom_item_id = NullIfNegative(info.m_customItemId),
        .count = info.m_count,
    });
}

OwnedItem MakeOwnedItem(int id, ItemColumn kind, int tableId) {
    item row;
    row.id = id;
    // Each cell gets a value, even a null one, because Holds dereferences cells without checking
    // that they are present.
    row.vehicle_id = row.weapon_id = row.custom_item_id = row.count = Number();
    for (const ItemColumn column : kUpgradeColumns)
        row.*column = 0;
    // This must follow the nulling above, which would otherwise wipe the id.
    row.*kind = tableId;
    return std::make_shared<item>(row);
}

bool Holds(const item& row, ItemColumn column, int value) {
    // The null test comes first because a null cell can still carry a number that equals the one
    // sought.
    return !(row.*column)->IsNull() && (row.*column)->Value() == value;
}

OwnedItem FindOwnedItem(const OwnedItems& rows, ItemColumn column, int value) {
    const auto found = std::ranges::find_if(rows, [&](const OwnedItem& row) { return Holds(*row, column, value); });
    return found != rows.end() ? *found : nullptr;
}

ItemColumn UpgradeColumn(Common::EUpgradeType part) {
    const ItemColumn* column = ElementAt(kUpgradeColumns, static_cast<int>(part));
    return column ? *column : nullptr;
}

// Levels already reached are unaffected: -3 becomes 3 and 2 stays 2. Taking the absolute value in
// double avoids overflow at the lowest int.
void CompleteUpgrades(item& row) {
    for (const ItemColumn column : kUpgradeColumns)
        row.*column = Saturated(std::abs(double((row.*column)->Value())));
}

} // namespace qv::MMO::Client::Reseption
