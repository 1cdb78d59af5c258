#include "staticdb/Data.h"

#include "platform/core/Log.h"
#include "staticdb/rows/BuiltInRows.h"

#include <fmt/format.h>

#include <type_traits>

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

void Add(std::string& faults, std::string_view fault) {
    faults.append(faults.empty() ? "" : "; ").append(fault);
}

/// The cells of `row` that are absent where its column expects them, or hold what the column does not take.
template <class Row>
std::string FaultsOf(const Row& row) {
    std::string faults;
    platform::ForEachMember(row, [&faults](std::string_view name, const auto& cell) {
        using Column = std::remove_cvref_t<decltype(cell)>;
        if (!cell) {
            if (!Column::kAccepted.mayLack)
                Add(faults, fmt::format("lacks {}", name));
        } else if (!cell.IsSound()) {
            Add(faults, fmt::format("holds {} in {}, which its column does not take", cell->Value(), name));
        }
    });
    return faults;
}

/// Adds a fault when `id` is present and names no row of `table`.
template <class Id, class Target>
void CheckReference(std::string& faults, std::string_view name, const Id& id, const Table<Target>& table,
                    std::string_view tableName) {
    if (id && !table.ContainsKey(id->Value()))
        Add(faults, fmt::format("names in {} the {} row {}, which does not exist", name, tableName, id->Value()));
}

/// Reports once each received row that the client cannot wholly use, naming the table, the row and the cells. Readers
/// outside this library read cells through Cell::Read and look ids up with Table::Find, so such a row stays in the
/// table and each reader decides what its faults mean.
template <class Row, class Extra>
void Report(const Table<Row>& table, std::string_view name, Extra&& references) {
    for (const auto& [id, row] : table) {
        std::string faults = FaultsOf(*row);
        references(faults, *row);
        if (!faults.empty())
            Log::Warning("Table {}: row {} {}", name, id, faults);
    }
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

    const auto none = [](std::string&, const auto&) {};
    if (received.bullet) {
        Report(bullet, "bullet", [this](std::string& faults, const StaticData::bullet& row) {
            CheckReference(faults, "interactor_id", row.interactor_id, interactor, "interactor");
            CheckReference(faults, "interactor2_id", row.interactor2_id, interactor, "interactor");
        });
    }
    if (received.interactor)
        Report(interactor, "interactor", none);
    if (received.vehicle)
        Report(vehicle, "vehicle", none);
    if (received.weapon) {
        Report(weapon, "weapon", [this](std::string& faults, const StaticData::weapon& row) {
            CheckReference(faults, "bullet_id", row.bullet_id, bullet, "bullet");
        });
    }
}

} // namespace qv::StaticData
