/*
 * Fills data.vehicle from a constexpr table of the built-in vehicles. The table has only the
 * values that vary; the loop joins them with the constants that all the vehicles share and hands
 * each finished row to AddRow, in table order. Nothing is cleared first, so each call adds the
 * whole set to whatever the Data holds.
 */
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

struct VehicleRow {
    // Runs from 0 to 44 without a gap, so 0 is a real vehicle here and cannot stand for "none".
    int id;
    const char* name;
    // Filled by position, so these four must stay in the order of the columns. speed is 90 up to
    // id 35 and 100 from 36 on. enable is 0 for 8, 10 and 17; those rows are added all the same,
    // with show_in_game and can_buy at 1, so only enable tells them apart.
    int price, isHard, speed, enable;
};

// The name of 39 begins with a Cyrillic letter, and analytics know it so.
// clang-format off
constexpr VehicleRow kVehicles[] = {
    // id name                price  hard  speed  enable
    {0,  "Default",          100,   0,    90,    1},
    {1,  "Default_Girl",     30,    0,    90,    1},
    {2,  "Skater",           30,    0,    90,    1},
    {3,  "Terrorist",        80,    0,    90,    1},
    {4,  "SpecialForce",     120,   0,    90,    1},
    {5,  "SpecialForceSkin", 100,   1,    90,    1},
    {6,  "Shieldman",        350,   0,    90,    1},
    {7,  "UsaPilot",         350,   0,    90,    1},
    {8,  "UsaPilotGold",     200,   1,    90,    0},
    {9,  "Commando",         450,   0,    90,    1},
    {10, "CommandoGass",     500,   1,    90,    0},
    {11, "TerroristPro",     500,   1,    90,    1},
    {12, "General",          2000,  0,    90,    1},
    {13, "SP",               500,   1,    90,    1},
    {14, "SP2",              500,   1,    90,    1},
    {15, "Medic",            3000,  0,    90,    1},
    {16, "Lumberjack",       3000,  0,    90,    1},
    {17, "SkeletonPro",      1200,  1,    90,    0},
    {18, "Ninja",            1200,  1,    90,    1},
    {19, "Zek",              3000,  0,    90,    1},
    {20, "Nuke",             3000,  0,    90,    1},
    {21, "Nuke2",            3000,  0,    90,    1},
    {22, "GirlPro",          3000,  0,    90,    1},
    {23, "Firefighter",      3000,  0,    90,    1},
    {24, "LikeMap",          3000,  0,    90,    1},
    {25, "Astronaut",        1200,  1,    90,    1},
    {26, "ZombieSanta",      5000,  1,    90,    1},
    {27, "SoldierGreen",     5000,  1,    90,    1},
    {28, "RuMilitary",       1200,  1,    90,    1},
    {29, "UsMilitary",       1200,  1,    90,    1},
    {30, "SWAT",             5000,  1,    90,    1},
    {31, "TROV",             5000,  1,    90,    1},
    {32, "Santa",            5000,  1,    90,    1},
    {33, "Tycoon",           15000, 1,    90,    1},
    {34, "Robot",            5000,  1,    90,    1},
    {35, "Chef",             5000,  0,    90,    1},
    {36, "Sprinter",         5000,  0,    100,   1},
    {37, "Bandit",           5000,  0,    100,   1},
    {38, "Knight",           15000, 1,    100,   1},
    {39, "Сrackshot",        15000, 1,    100,   1},
    {40, "Halloween",        15000, 1,    100,   1},
    {41, "Inmate",           5000,  0,    100,   1},
    {42, "Pirate",           7000,  0,    100,   1},
    {43, "Sheriff",          1200,  1,    100,   1},
    {44, "Thief",            1200,  1,    100,   1},
};
// clang-format on

} // namespace

void AddVehicleRows(Data& data) {
    for (const VehicleRow& r : kVehicles) {
        // Designated initialisers must stand in the order in which the row type declares its
        // fields, so a new one has to go in at its proper place. To vary a shared value such as
        // hardness, give it a column in the table first. Row 36 arrives with price 5000, speed 100
        // and enable 1 from the table, and with hardness 400 from here.
        AddRow(data.vehicle, {.id = r.id,
                              .name = r.name,
                              .price = r.price,
                              .is_hard_price = r.isHard,
                              .show_in_game = 1,
                              .speed = r.speed,
                              .hardness = 400,
                              .attackspeed = 100,
                              .damage = 100,
                              .upgrade_price_mult = 1.0f,
                              .upgrade_time_mult = 5.0f,
                              .gold_mult = 1.0f,
                              .level = 1,
                              .type = 0,
                              .can_buy = 1,
                              .enable = r.enable});
    }
}

} // namespace qv::StaticData
