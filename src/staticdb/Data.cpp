#include "staticdb/Data.h"

#include "platform/core/Log.h"
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

template <class Row>
std::shared_ptr<Table<Row>> Borrow(Table<Row>& table) {
    return {std::shared_ptr<void>(), &table};
}

template <class Row>
void Replace(Table<Row>& live, const std::shared_ptr<Table<Row>>& received, std::string_view name) {
    if (!received)
        return;
    // Readers walk the tables without testing each row, so a row that arrived absent is left out.
    Table<Row> replacement;
    for (const auto& [id, row] : *received) {
        if (row)
            replacement.Add(id, row);
        else
            Log::Warning("Table {}: row {} arrived absent and is left out", name, id);
    }
    live = std::move(replacement);
}

} // namespace

void Data::Init() {
    AddBulletRows(*this);
    AddInteractorRows(*this);
    AddWeaponRows(*this);
    AddVehicleRows(*this);
    AddCosmeticRows(*this);
    AddBundleRows(*this);
    AddExperienceRows(*this);
    AddTextRows(*this);
}

Data::ReplicateTables Data::GetReplicationTables() {
    return {Borrow(bullet), Borrow(interactor), Borrow(vehicle), Borrow(weapon)};
}

void Data::Replicate(const ReplicateTables& received) {
    const ReplicateTables live = GetReplicationTables();
    Replace(*live.bullet, received.bullet, "bullet");
    Replace(*live.interactor, received.interactor, "interactor");
    Replace(*live.vehicle, received.vehicle, "vehicle");
    Replace(*live.weapon, received.weapon, "weapon");
}

} // namespace qv::StaticData
