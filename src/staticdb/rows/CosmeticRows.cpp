/*
 * Fills data.custom_item with the cosmetic items that are built into the program. The constexpr
 * table holds the values that differ from item to item, and the function at the end walks it from
 * top to bottom, handing each row to AddRow with a can_buy of 1 added. It neither clears nor looks
 * at what the destination already holds, so a second call on the same Data hands over the full set
 * again.
 */
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

// One line of the table, filled by position, so the order of the fields has to match the columns
// below. Four of the values are neighbouring ints: swap two of them, in a row or in this struct,
// and the code still compiles but describes another item. Row 12 reads as type 0, price 250,
// isHard 1, grade 1.
struct CustomItemRow {
    // Runs from 1 to 89 without a gap or a repeat. Ids do not group the types: 30 to 62 are hats,
    // but 63 to 65 are of type 0 again, so take an item's type from its own field and not from a
    // range of ids.
    int id;
    const char* name;
    // type is 1 for a hat and 0 otherwise, isHard is 0 or 1, and grade goes from 0 to 2. None of
    // them follows from the others: row 81 has grade 1 with isHard 0, and row 73 costs 5000 at
    // grade 1 while row 8 costs 800 at grade 2.
    int type, price, isHard, grade;
};

// clang-format off
constexpr CustomItemRow kCustomItems[] = {
    // id name                  hat  price  hard  grade
    {1,  "pr_usa",             0,   300,   0,    0},
    {2,  "pr_gb",              0,   300,   0,    0},
    {3,  "pr_liberty",         0,   800,   1,    2},
    {4,  "pr_brazil",          0,   300,   0,    0},
    {5,  "pr_china",           0,   300,   0,    0},
    {6,  "pr_france",          0,   300,   0,    0},
    {7,  "pr_german",          0,   300,   0,    0},
    {8,  "pr_halloween",       0,   800,   1,    2},
    {9,  "pr_italy",           0,   300,   0,    0},
    {10, "pr_izlail",          0,   300,   0,    0},
    {11, "pr_japan",           0,   300,   0,    0},
    {12, "pr_polar",           0,   250,   1,    1},
    {13, "pr_peace",           0,   250,   1,    1},
    {14, "pr_pirates",         0,   250,   1,    1},
    {15, "pr_rus",             0,   300,   0,    0},
    {16, "pr_skor",            0,   300,   0,    0},
    {17, "pr_spain",           0,   300,   0,    0},
    {18, "pr_switzarland",     0,   300,   0,    0},
    {19, "pr_tailand",         0,   300,   0,    0},
    {20, "pr_hungary",         0,   300,   0,    0},
    {21, "pr_kamikaze",        0,   250,   1,    1},
    {22, "pr_mem1",            0,   250,   1,    1},
    {23, "pr_mem2",            0,   250,   1,    1},
    {24, "pr_n1",              0,   800,   1,    2},
    {25, "pr_flames",          0,   800,   1,    2},
    {26, "pr_serpmolot",       0,   800,   1,    2},
    {27, "pr_galaxy",          0,   800,   1,    2},
    {28, "pr_rainbow",         0,   750,   1,    1},
    {29, "pr_konf",            0,   800,   1,    2},
    {30, "ht_bandit",          1,   500,   1,    1},
    {31, "ht_cake",            1,   500,   1,    1},
    {32, "ht_cap1",            1,   350,   0,    0},
    {33, "ht_cap2",            1,   350,   0,    0},
    {34, "ht_cap3",            1,   350,   0,    0},
    {35, "ht_glass",           1,   500,   1,    1},
    {36, "ht_hat",             1,   350,   0,    0},
    {37, "ht_viking",          1,   1200,  1,    2},
    {38, "ht_kamikaze",        1,   350,   0,    0},
    {39, "ht_wizard",          1,   1200,  1,    2},
    {40, "ht_chef",            1,   500,   1,    1},
    {41, "ht_hat_pan",         1,   350,   0,    0},
    {42, "ht_sombrero",        1,   500,   1,    1},
    {43, "ht_pumpkin",         1,   1200,  1,    2},
    {44, "ht_cone",            1,   500,   1,    1},
    {45, "ht_bunny",           1,   500,   1,    1},
    {46, "ht_samurai",         1,   1200,  1,    2},
    {47, "ht_astronaut",       1,   1200,  1,    2},
    {48, "ht_safe",            1,   1200,  1,    2},
    {49, "ht_maroonberet",     1,   500,   1,    1},
    {50, "ht_tricorn",         1,   1200,  1,    2},
    {51, "ht_nightvision",     1,   500,   1,    1},
    {52, "ht_halloweens",      1,   1200,  1,    2},
    {53, "ht_FootballHelmet",  1,   350,   0,    0},
    {54, "ht_FootballHelmet2", 1,   500,   1,    1},
    {55, "ht_FootballHelmet3", 1,   1200,  1,    2},
    {56, "ht_Headphones",      1,   500,   1,    1},
    {57, "ht_unicorn",         1,   1200,  1,    2},
    {58, "ht_shark",           1,   1200,  1,    2},
    {59, "ht_pharaoh",         1,   1200,  1,    2},
    {60, "ht_halo",            1,   1200,  1,    2},
    {61, "SA_Hat_TV",          1,   500,   1,    1},
    {62, "ht_robot",           1,   1200,  1,    2},
    {63, "pr_australia",       0,   300,   0,    0},
    {64, "pr_canada",          0,   300,   0,    0},
    {65, "pr_turk",            0,   300,   0,    0},
    {66, "ht_Crusader",        1,   500,   1,    1},
    {67, "Gas mask",           1,   2500,  1,    2},
    {68, "Cool glasses",       1,   1000,  1,    1},
    {69, "Black glasses",      1,   1000,  1,    1},
    {70, "Green glasses",      1,   1000,  1,    1},
    {71, "Santa",              1,   1200,  1,    2},
    {72, "Poland",             0,   300,   0,    0},
    {73, "Gold rush",          0,   5000,  1,    1},
    {74, "HO-HO-HO",           0,   3200,  1,    2},
    {75, "SWAT",               0,   3200,  1,    2},
    {76, "Troll",              0,   1200,  1,    2},
    {77, "Top hat",            1,   2500,  1,    2},
    {78, "Crackshot",          1,   500,   1,    1},
    {79, "Crown",              1,   7000,  1,    2},
    {80, "Inmate",             1,   2500,  1,    2},
    {81, "Propeller",          1,   5000,  0,    1},
    {82, "Dragon",             1,   7000,  1,    2},
    {83, "Sheriff",            1,   500,   1,    1},
    {84, "Thief",              1,   500,   1,    1},
    {85, "pr_yellow",          0,   500,   1,    1},
    {86, "pr_melon",           0,   800,   1,    2},
    {87, "pr_pan",             0,   1200,  1,    2},
    {88, "pr_rpg",             0,   1200,  1,    2},
    {89, "pr_tiger",           0,   1200,  1,    2},
};
// clang-format on

} // namespace

void AddCosmeticRows(Data& data) {
    // The braces fill the destination row by position too, so their order has to follow that row's
    // fields. Row 30 goes in as 30, "ht_bandit", 1, 500, 1, 1 and then the fixed 1. To make
    // can_buy differ between items, it needs a column of its own.
    for (const CustomItemRow& r : kCustomItems)
        AddRow(data.custom_item, {r.id, r.name, r.type, r.price, r.isHard, r.grade, /*can_buy*/ 1});
}

} // namespace qv::StaticData
