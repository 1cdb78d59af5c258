/*
 * Declares the steps that fill the tables of Data, and the helpers that file each row under its
 * own id. Row is deduced from the table alone, so callers can pass plain braces.
 */
#pragma once

#include "staticdb/Data.h"

#include <initializer_list>
#include <type_traits>

// The steps of Data::Init.
namespace qv::StaticData {

void AddBulletRows(Data& data);
void AddInteractorRows(Data& data);
void AddWeaponRows(Data& data);
void AddVehicleRows(Data& data);
void AddCosmeticRows(Data& data);
void AddBundleRows(Data& data);
void AddExperienceRows(Data& data);
void AddTextRows(Data& data);

template <class Row>
void AddRow(Table<Row>& table, std::type_identity_t<Row> row) {
    // Taken before the move below, which may leave the row's id empty. The id must be set.
    const int id = row.id->Value();
    table.Add(id, std::make_shared<Row>(std::move(row)));
}

template <class Row>
void AddRows(Table<Row>& table, std::initializer_list<std::type_identity_t<Row>> rows) {
    for (const Row& row : rows)
        AddRow(table, row);
}

} // namespace qv::StaticData
