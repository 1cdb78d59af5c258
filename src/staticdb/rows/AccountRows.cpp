/*
 * Fills the tables of vehicles, custom items, bundles, levels and weekly experience with their
 * built-in rows. For the first three, compact constant arrays hold the columns that differ between
 * rows, and the Add functions expand each entry into a full record, supplying the columns that are
 * the same throughout. Bundles refer to vehicles and custom items by id and nothing here checks
 * those ids, so the arrays must be changed together. Each function expects a container that does
 * not yet hold its rows, because Table::Add throws on an id already taken. Of these tables,
 * Data::Replicate can later replace only the vehicles.
 */
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

// The columns in which vehicles differ. Entries are filled by position, so a new field has to take
// the same place in each entry. The trailing ints would compile in any order, and an entry that
// stops short gets 0 for the rest.
struct VehicleRow {
    // Key in the vehicle table, and the id by which bundles and owned items refer to the vehicle,
    // so an existing id has to keep its meaning. 0 is a real vehicle here, not a mark for none.
    int id;
    // Must not be null, since the text cell builds a std::string from it. A plain pointer to a
    // literal lets the array be constexpr.
    const char* name;
    // isHard picks the currency of price, so 100 with 0 is 100 golds and 100 with 1 is 100 money.
    // The record's cells store whatever int they are given, but Read gives nothing for a negative
    // price or for a currency other than 0 or 1. Rows with enable 0, such as id 8, are still added
    // and can be looked up, so a reader that cares has to test that column itself.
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

struct CustomItemRow {
    // Bundles name their items by this id, so renumbering an entry changes what a bundle holds
    // without any error.
    int id;
    const char* name;
    // type 0 is a parachute and 1 a hat, which is why the array heads that column "hat". Unlike a
    // vehicle's, this price and currency go into plain IntCells, so Read hands back a mistyped
    // negative price instead of treating it as absent.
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

struct BundleRow {
    // Key in the bundles table, unrelated to the ids of the goods: bundle 3 holds vehicle 33.
    int id;
    const char* name;
    const char* storeId;
    // money goes to hard_money and golds to soft_money, in line with the price flag, where 1 means
    // money. item1, item2 and vehicle are ids, and -1 marks an unused one because 0 is a real
    // vehicle. Bundle 1 thus holds hat 71, parachute 74 and vehicle 32, while bundle 6 holds 100
    // money, 250 golds and hat 37, with no second item and no vehicle.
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

// Rows go in by array order, which is also the order in which the table enumerates them. They hold
// until a received vehicle table replaces the content as a whole, so a later change to a row here
// shows only where no such table has arrived.
void AddVehicleRows(Data& data) {
    for (const VehicleRow& r : kVehicles) {
        // Designated initialisers must follow the declaration order in Records.h. A column left
        // out would stay absent, which makes `->` throw and Read return nothing. The multipliers 1
        // and 5 feed the upgrade rules: a vehicle priced at 100 costs 250 to raise to level 5 and
        // takes 2500 seconds, and finishing that at once costs 50.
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

// Bundle rows hold bare ids rather than pointers to item rows, so the order of the two loops
// carries no meaning.
void AddShopRows(Data& data) {
    // The record is filled by position, so the values must keep the column order of custom_item.
    // Swapping price and grade would still compile, and item 3 would then cost 2 instead of 800.
    for (const CustomItemRow& r : kCustomItems)
        AddRow(data.custom_item, {r.id, r.name, r.type, r.price, r.isHard, r.grade, /*can_buy*/ 1});
    for (const BundleRow& r : kBundles) {
        // The third item, the weapons and the further vehicles are fixed at -1, so an entry of the
        // array can hold at most two items and one vehicle. A bundle with a weapon needs a new
        // field in BundleRow as well as a change here.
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

// A level applies from its xp onwards: 549 is still level 3 and 550 is level 4. Level 1 starts at
// 0, so an account without experience has a level too. Keep xp rising with the id when adding a
// level, since the rows are enumerated in the order written; from 45000 on, level 11 is the last.
void AddExperienceRows(Data& data) {
    // clang-format off
    AddRows(data.levelup, {
        // id name  xp
        {1,  "1",  0},
        {2,  "2",  150},
        {3,  "3",  320},
        {4,  "4",  550},
        {5,  "5",  1000},
        {6,  "6",  1700},
        {7,  "7",  4000},
        {8,  "8",  7300},
        {9,  "9",  11750},
        {10, "10", 25000},
        {11, "11", 45000},
    });
    // The first column is the row's own id, not the account: account 62 sits under id 11. Table
    // indexes by row id alone, so finding an account's row means going through the pairs. The ids
    // have gaps, so they cannot serve as positions, and the rows are not ordered by xp: id 50 has
    // 12323, id 51 has 2385 and id 52 has 8. A ranking has to be sorted by its reader.
    AddRows(data.week_xp_event, {
        // id account    xp     name
        {9,  2,         5859,  "Pebble"},
        {11, 62,        3264,  "Moth"},
        {12, 734,       8510,  "Zigzag"},
        {15, 1324,      1097,  "Biscuit"},
        {16, 1601,      4775,  "Nomad"},
        {17, 1913,      5433,  "Tofu"},
        {18, 2130,      4689,  "Rook"},
        {20, 2296,      7529,  "Juniper"},
        {21, 2363,      717,   "Sprocket"},
        {22, 2394,      710,   "Waffle"},
        {23, 2462,      4743,  "Comet"},
        {25, 2502,      306,   "Otter"},
        {26, 2556,      2917,  "Fable"},
        {27, 3394,      4535,  "Gizmo"},
        {28, 3474,      3329,  "Maple"},
        {29, 3534,      4603,  "Radish"},
        {31, 3700,      5309,  "Echo"},
        {33, 3882,      1337,  "Pickle"},
        {34, 4167,      4555,  "Tundra"},
        {38, 4489,      5297,  "Wisp"},
        {40, 4691,      5262,  "Bramble"},
        {42, 4909,      1018,  "Dynamo"},
        {47, 5777,      2010,  "Noodle"},
        {48, 6271,      6772,  "Quill"},
        {50, 6535,      12323, "Ember"},
        {51, 6659,      2385,  "Marlin"},
        {52, 6703,      8,     "Clover"},
        {56, 6888,      429,   "Turbo"},
        {59, 6950,      5626,  "Acorn"},
        {60, 7093,      7589,  "Vesper"},
        {61, 7230,      5838,  "Mango"},
        {62, 7448,      1663,  "Flint"},
        {63, 7659,      7236,  "Puffin"},
        {67, 7667,      8768,  "Jinx"},
        {70, 100000001, 1362,  "Cobalt"},
        {71, 100000002, 3898,  "Sable"},
        {72, 100000003, 3213,  "Nettle"},
        {77, 100000004, 3018,  "Bongo"},
        {80, 100000005, 767,   "Drift"},
        {81, 100000006, 5368,  "Lark"},
        {84, 100000007, 3758,  "Yeti"},
        {85, 100000008, 7729,  "Pixel"},
        {87, 100000009, 7151,  "Zephyr"},
    });
    // clang-format on
}

} // namespace qv::StaticData
