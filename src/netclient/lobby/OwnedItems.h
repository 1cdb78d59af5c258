#pragma once

#include "protocol/operations/LobbyOperations.h"
#include "staticdb/Records.h"

#include <memory>
#include <vector>

// The rows of what an account owns. Every cell of such a row is present; those that do not apply are null.
namespace qv::MMO::Client::Reseption {

using OwnedItem = std::shared_ptr<StaticData::item>;
using OwnedItems = std::vector<OwnedItem>;
using ItemColumn = StaticData::IntCell StaticData::item::*;

/// A row as the login reports it.
OwnedItem MakeOwnedItem(int id, const Common::Operations::SItemInfo& info);
/// A row just bought: `kind` is the id column that takes `tableId`. It has no upgrades and no count.
OwnedItem MakeOwnedItem(int id, ItemColumn kind, int tableId);

/// Whether `column` is not null and holds `value`.
bool Holds(const StaticData::item& row, ItemColumn column, int value);
/// The first row that Holds the value, or null.
OwnedItem FindOwnedItem(const OwnedItems& rows, ItemColumn column, int value);

/// The column with the level of a part, or null for an unknown part. A level of -L is an upgrade to L under way.
ItemColumn UpgradeColumn(Common::EUpgradeType part);
/// Turns every level under way into a level reached.
void CompleteUpgrades(StaticData::item& row);

} // namespace qv::MMO::Client::Reseption
