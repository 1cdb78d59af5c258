/*
 * Fills data.bundles from a small constant table. AddBundleRows walks kBundles in order, widens
 * each short row to the full bundle row and hands it to AddRow, which files it under its id.
 * Columns that have the same value in all bundles are written in the loop, not in the table.
 */
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

struct BundleRow {
    int id;
    const char* name;
    const char* storeId;
    // The table fills these nine ints by position, so two swapped values still compile; keep the
    // column header in step with this order. Starter Pack has -1 for item2 and vehicle, the value
    // the loop also gives to the slots the table has no column for.
    int money, golds, item1, item2, vehicle, starter, time, priority, views;
};

// clang-format off
constexpr BundleRow kBundles[] = {
    // id name            store             money  golds  item1  item2  vehicle  starter  time  priority  views
    {1,  "Santa",        "bundle_santa",   0,     0,     71,    74,    32,      0,       480,  20,       0},
    {2,  "SWAT",         "bundle_swat",    0,     0,     67,    75,    30,      0,       480,  31,       0},
    {3,  "Tycoon",       "bundle_tycoon",  0,     0,     68,    73,    33,      0,       480,  16,       0},
    {4,  "RUS",          "bundle_rus",     0,     0,     70,    12,    28,      0,       480,  12,       0},
    {5,  "USA",          "bundle_usa",     0,     0,     69,    3,     29,      0,       480,  21,       0},
    {6,  "Starter Pack", "bundle_starter", 100,   250,   37,    -1,    -1,      1,       1440, 0,        1},
};
// clang-format on

} // namespace

void AddBundleRows(Data& data) {
    for (const BundleRow& r : kBundles) {
        // Mind the names: money goes to hard_money and golds to soft_money, so Starter Pack gets
        // 100 hard and 250 soft. The designators must keep the order in which the row type
        // declares its members.
        AddRow(data.bundles, {.id = r.id,
                              .name = r.name,
                              .store_id = r.storeId,
                              .hard_money = r.money,
                              .soft_money = r.golds,
                              .customitem_id1 = r.item1,
                              .customitem_id2 = r.item2,
                              .customitem_id3 = -1,
                              .weapon_id1 = -1,
                              .weapon_id2 = -1,
                              .weapon_id3 = -1,
                              .vehicle_id1 = r.vehicle,
                              .vehicle_id2 = -1,
                              .vehicle_id3 = -1,
                              .starter = r.starter,
                              .time = r.time,
                              .repeatability = -1,
                              .priority = r.priority,
                              .repeatability_views = r.views});
    }
}

} // namespace qv::StaticData
