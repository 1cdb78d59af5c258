/*
 * Fills the combat tables: weapons, bullets, interactors and the small tables that name their
 * types, slots and trajectories. The rows form a chain of ids: a weapon names a bullet, and a
 * bullet names one or two interactors with their power and time. Police Helmet, for example, is
 * weapon 34 with bullet 29, which applies interactor 15, "armor_head", with power 300. Each
 * function writes its own tables, and the ids are stored as plain numbers, so nothing here follows
 * the chain; an id changed in one table must be changed by hand in those that name it.
 */
#include "staticdb/rows/BuiltInRows.h"

namespace qv::StaticData {
namespace {

// A line of kWeapons, holding just the values that differ between weapons; AddWeaponRows supplies
// the others. The table fills it by position, and many neighbours are plain numbers, so a swapped
// pair compiles. Change the fields, the column header and the rows together.
struct WeaponRow {
    int id;
    const char* name;
    // Both are 0 in the armour rows (slots 4 and 5) and above 0 in all others, so code that
    // divides by the cooldown has to deal with zero first.
    float cooldown, reload;
    // magazine is -1 in the rows of the melee slot and at least 1 elsewhere, so it can't be used
    // as a count without a check. bullet is an id in kBullets and not an amount. Weapons may share
    // one: Rampart and Zipper both use bullet 50, so a change to its power changes both. type is
    // an id of weapon_type, added by AddWeaponRows.
    int magazine, bullet, type;
    // In the table scatterInMove is not below scatter in any row: Whirlwind has 8 and 10, Warden 0
    // and 2.
    float scatter, scatterInMove;
    // An id of weapon_slot_type. For armour it has to agree with the interactor at the end of the
    // chain: the rows in slot 5 lead to interactor 14, "armor_body", and those in slot 4 to 15,
    // "armor_head".
    int slot;
    // zoom is 1 in the rows without magnification and goes up to 10, as for Longwatch; 0 does not
    // occur.
    float delay, zoom;
    // canMove and isHard are flags held as 0 or 1. A price means little without isHard: Police
    // Helmet has 125 with the flag set, Police Armor 235 with it clear, so the two numbers can't
    // be compared directly.
    int canMove, price, isHard;
    const char* description;
};

// clang-format off
constexpr WeaponRow kWeapons[] = {
    // id name               cool    load  mag  bullet  type  scatter  move  slot  delay  zoom  walk  price  hard  text
    {14, "Warden",          0.1f,   2,    30,  12,     2,    0,       2,    0,    0,     1,    1,    0,     0,    ""},
    {15, "Kestrel",         0.1f,   2,    25,  13,     2,    0,       2,    0,    0,     1,    1,    0,     0,    ""},
    {16, "Default",         0.5f,   0.5f, -1,  14,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {17, "Hand Cannon",     0.6f,   2,    7,   15,     2,    0,       1,    1,    0,     1,    1,    0,     0,    ""},
    {18, "Shotgun x2",      1,      2,    2,   16,     2,    0,       0,    0,    0,     1,    1,    0,     0,    ""},
    {19, "LonglShotgun x2", 1,      2,    2,   17,     2,    0,       0,    0,    0,     1,    1,    0,     0,    ""},
    {20, "Thresher",        0.5f,   2,    7,   7,      2,    0,       0,    0,    0,     1,    1,    0,     0,    ""},
    {21, "Doorbell",        1.3f,   2,    7,   18,     2,    0,       0,    0,    0,     1,    1,    0,     0,    ""},
    {22, "SMG",             0.2f,   2,    25,  19,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {23, "Sparrow",         1,      2,    10,  36,     2,    0,       1,    1,    0,     1,    1,    0,     0,    ""},
    {24, "Wren",            1,      2,    10,  21,     2,    0,       1,    1,    0,     1,    1,    0,     0,    ""},
    {25, "Revolver",        0.5f,   2,    6,   20,     2,    0,       1,    1,    0,     1,    1,    0,     0,    ""},
    {26, "Machete",         0.5f,   0.5f, -1,  22,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {27, "Handaxe",         0.5f,   0.5f, -1,  23,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {28, "Knife",           0.5f,   0.5f, -1,  24,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {29, "NailPlank",       0.5f,   0.5f, -1,  27,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {30, "BaseballBat",     0.5f,   0.5f, -1,  5,      2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {31, "Crowbar",         0.5f,   0.5f, -1,  25,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {32, "Big Heal",        10,     10,   1,   26,     1,    0,       0,    6,    0,     1,    0,    75,    0,    ""},
    {33, "Police Armor",    0,      0,    1,   28,     4,    0,       0,    5,    0,     1,    1,    235,   0,    ""},
    {34, "Police Helmet",   0,      0,    1,   29,     4,    0,       0,    4,    0,     1,    1,    125,   1,    ""},
    {35, "Longwatch",       1,      2,    10,  30,     2,    0,       5,    0,    0,     10,   1,    0,     0,    ""},
    {36, "Heal",            10,     10,   1,   31,     1,    0,       0,    6,    0,     1,    0,    0,     0,    ""},
    {37, "Armor 2",         0,      0,    1,   32,     4,    0,       0,    5,    0,     1,    1,    0,     0,    ""},
    {38, "Armor 2 Helmet",  0,      0,    1,   33,     4,    0,       0,    4,    0,     1,    1,    0,     0,    ""},
    {39, "Chatterbox",      0.1f,   2,    30,  34,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {40, "Far Whisper",     1.5f,   2,    5,   35,     2,    0,       5,    0,    0,     10,   1,    0,     0,    ""},
    {41, "Dune Runner",     0.1f,   2,    30,  37,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {42, "Corsair",         0.1f,   2,    25,  38,     2,    0,       3,    0,    0,     1,    1,    0,     0,    " "},
    {43, "Skovorodka",      0.5f,   0.5f, -1,  39,     2,    0,       0,    2,    0,     1,    1,    0,     0,    ""},
    {44, "Armor 3",         0,      0,    1,   40,     4,    0,       0,    5,    0,     1,    1,    0,     0,    ""},
    {45, "Owl Carbine",     0.1f,   2,    30,  41,     2,    0,       2,    0,    0,     3,    1,    0,     0,    ""},
    {46, "Armor 3 Helmet",  0,      0,    1,   42,     4,    0,       0,    4,    0,     1,    1,    0,     0,    ""},
    {47, "Armor 4 Helmet",  0,      0,    1,   43,     4,    0,       0,    4,    0,     1,    1,    0,     0,    ""},
    {48, "Cricket",         0.1f,   2,    30,  44,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {49, "Heron",           0.3f,   2,    6,   30,     2,    0,       5,    0,    0,     7,    1,    0,     0,    ""},
    {50, "Gnat",            0.08f,  2,    32,  46,     2,    0,       0,    1,    0,     1,    1,    0,     0,    " "},
    {51, "Tempest",         0.08f,  2,    25,  47,     2,    0,       3,    0,    0,     1,    1,    0,     0,    " "},
    {52, "CrismasMine",     10,     10,   1,   48,     1,    0,       0,    3,    0,     1,    1,    125,   1,    ""},
    {53, "Armor 4",         0,      0,    1,   49,     4,    0,       0,    5,    0,     1,    1,    0,     0,    ""},
    {54, "Rampart",         0.08f,  2,    40,  50,     2,    0,       2,    0,    0,     1,    1,    0,     0,    ""},
    {55, "Zipper",          0.06f,  2,    35,  50,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {56, "Stovepipe",       0.085f, 2,    20,  51,     2,    0,       3,    0,    0,     1,    1,    0,     0,    ""},
    {57, "Old Faithful",    1,      2,    5,   52,     2,    0,       5,    0,    0,     5,    1,    0,     0,    ""},
    {58, "Speakeasy",       0.085f, 2,    100, 51,     2,    5,       8,    0,    0,     1,    1,    0,     0,    ""},
    {59, "Harvester",       0.085f, 2,    150, 53,     2,    5,       8,    0,    0,     1,    1,    0,     0,    ""},
    {60, "Pinecone",        2,      2,    1,   54,     1,    0,       0,    3,    1.15f, 1,    1,    0,     0,    " "},
    {61, "Stick Bomb",      2,      2,    1,   55,     1,    0,       0,    3,    1.15f, 1,    1,    0,     0,    " "},
    {62, "Big Plum",        2,      2,    1,   56,     1,    0,       0,    3,    1.15f, 1,    1,    0,     0,    " "},
    {63, "Lobber",          2,      2,    1,   57,     1,    0,       0,    3,    1.15f, 1,    1,    0,     0,    " "},
    {64, "Firecracker",     2,      2,    1,   58,     1,    0,       0,    0,    1,     1,    0,    0,     0,    " "},
    {65, "Skylance",        2,      2,    1,   59,     1,    0,       0,    0,    1,     1,    0,    0,     0,    " "},
    {66, "Quartet",         2,      2,    4,   60,     1,    0,       0,    0,    1,     1,    0,    0,     0,    " "},
    {67, "Firebug",         0.2f,   2,    30,  61,     2,    0,       0,    0,    0,     1,    1,    0,     0,    " "},
    {68, "Nightmare",       0.2f,   2,    30,  62,     2,    0,       0,    0,    0,     1,    1,    0,     0,    " "},
    {69, "Burning hell",    0.2f,   2,    30,  63,     2,    0,       0,    0,    0,     1,    1,    0,     0,    " "},
    {70, "Whirlwind",       0.05f,  2,    500, 64,     2,    8,       10,   0,    0,     1,    1,    0,     0,    " "},
    {71, "Far Thunder",     1.5f,   2,    10,  65,     2,    0,       8,    0,    0,     10,   1,    0,     0,    " "},
    {72, "Carousel",        0.5f,   2,    12,  66,     2,    0,       0,    0,    0,     1,    1,    0,     0,    " "},
    {73, "Boar",            1.2f,   2,    8,   67,     2,    0,       0,    0,    0,     1,    1,    0,     0,    " "},
    {74, "Mongrel",         0.09f,  2,    30,  68,     2,    5,       8,    0,    0,     1,    1,    0,     0,    " "},
};
// clang-format on

struct BulletRow {
    // Bullets have their own numbering, which does not follow that of the weapons: Warden is
    // weapon 14 but bullet 12, while bullet 14 belongs to "Default". The link is made by this id,
    // and the matching names only help the reader.
    int id;
    const char* name;
    // An id of bullet_type: 1 is "simple", 2 "mine" and 3 "ray".
    int type;
    // radius depends on the kind of row. The ray rows have 0, the rows with speed 0 have -1, and
    // the rest have a real radius from 8 to 11. Code that uses it as a distance must rule out the
    // negative value first.
    float speed, radius, life;
    // The id of the first interactor, from the table AddInteractorRows fills. Each bullet has one.
    int effect;
    // What power measures depends on effect: 300 goes to "mass_heal" for Big Heal but to
    // "armor_body" for Police Armor, and Warden's 30 goes to "apply_damage". time is -1 in the
    // armour rows, 0 in the rows that apply damage, and positive for the others, such as 10 for
    // Big Heal.
    float time, power;
    // Optional, so that a bullet without a second interactor is distinct from one whose id is some
    // number, zero included.
    std::optional<int> effect2;
    // The order is the reverse of the first pair: there time comes before power, here power2 comes
    // before time2. Firebug's "8, 85, 5" therefore means interactor 8, "burning", with power 85
    // and time 5. Both are 0 in the rows where effect2 is kNone.
    float power2, time2;
    // An id of bullet_trajectory: 4 for Pinecone, Stick Bomb, Big Plum and Lobber, 0 for the
    // others.
    int trajectory;
};

// A short name that keeps the effect2 column narrow; it converts to an empty optional.
constexpr std::nullopt_t kNone = std::nullopt;

// clang-format off
constexpr BulletRow kBullets[] = {
    // id name               type  speed  radius  life  effect  time  power  effect2  power2  time2  path
    {5,  "BaseballBat",     3,    1,     0,      2,    1,      0,    100,   kNone,   0,      0,     0},
    {7,  "Thresher",        3,    45,    0,      1,    1,      0,    110,   kNone,   0,      0,     0},
    {12, "Warden",          3,    150,   0,      1,    1,      0,    30,    kNone,   0,      0,     0},
    {13, "Kestrel",         3,    140,   0,      1,    1,      0,    28,    kNone,   0,      0,     0},
    {14, "Default",         3,    1,     0,      2,    1,      0,    60,    kNone,   0,      0,     0},
    {15, "Hand Cannon",     3,    90,    0,      1,    1,      0,    59,    kNone,   0,      0,     0},
    {16, "Shotgun x2",      3,    40,    0,      1,    1,      0,    80,    kNone,   0,      0,     0},
    {17, "LonglShotgun x2", 3,    55,    0,      1,    1,      0,    190,   kNone,   0,      0,     0},
    {18, "Doorbell",        3,    40,    0,      1,    1,      0,    200,   kNone,   0,      0,     0},
    {19, "SMG",             3,    120,   0,      1,    1,      0,    23,    kNone,   0,      0,     0},
    {20, "Revolver",        3,    90,    0,      1,    1,      0,    50,    kNone,   0,      0,     0},
    {21, "Wren",            3,    85,    0,      1,    1,      0,    33,    kNone,   0,      0,     0},
    {22, "Machete",         3,    1,     0,      2,    1,      0,    450,   kNone,   0,      0,     0},
    {23, "Handaxe",         3,    1,     0,      2,    1,      0,    450,   kNone,   0,      0,     0},
    {24, "Knife",           3,    1,     0,      2,    1,      0,    350,   kNone,   0,      0,     0},
    {25, "Crowbar",         3,    1,     0,      2,    1,      0,    120,   kNone,   0,      0,     0},
    {26, "Big Heal",        1,    0,     -1,     0,    7,      10,   300,   kNone,   0,      0,     0},
    {27, "NailPlank",       3,    1,     0,      2,    1,      0,    120,   kNone,   0,      0,     0},
    {28, "Police Armor",    1,    0,     -1,     0,    14,     -1,   300,   kNone,   0,      0,     0},
    {29, "Police Helmet",   1,    0,     -1,     0,    15,     -1,   300,   kNone,   0,      0,     0},
    {30, "Longwatch",       3,    250,   0,      1,    1,      0,    120,   kNone,   0,      0,     0},
    {31, "Heal",            1,    0,     -1,     0,    7,      5,    100,   kNone,   0,      0,     0},
    {32, "Armor 2",         1,    0,     -1,     0,    14,     -1,   500,   kNone,   0,      0,     0},
    {33, "Armor 2 Helmet",  1,    0,     -1,     0,    15,     -1,   500,   kNone,   0,      0,     0},
    {34, "Chatterbox",      3,    100,   0,      1,    1,      0,    23,    kNone,   0,      0,     0},
    {35, "Far Whisper",     3,    300,   0,      1,    1,      0,    400,   kNone,   0,      0,     0},
    {36, "Sparrow",         3,    90,    0,      1,    1,      0,    30,    kNone,   0,      0,     0},
    {37, "Dune Runner",     3,    130,   0,      1,    1,      0,    28,    kNone,   0,      0,     0},
    {38, "Corsair",         3,    140,   0,      1,    1,      0,    28,    kNone,   0,      0,     0},
    {39, "Skovorodka",      3,    1,     0,      2,    1,      0,    400,   kNone,   0,      0,     0},
    {40, "Armor 3",         1,    0,     -1,     0,    14,     -1,   600,   kNone,   0,      0,     0},
    {41, "Owl Carbine",     3,    150,   0,      1,    1,      0,    30,    kNone,   0,      0,     0},
    {42, "Armor 3 Helmet",  1,    0,     -1,     0,    15,     -1,   600,   kNone,   0,      0,     0},
    {43, "Armor 4 Helmet",  1,    0,     -1,     0,    15,     -1,   700,   kNone,   0,      0,     0},
    {44, "Cricket",         3,    130,   0,      1,    1,      0,    28,    kNone,   0,      0,     0},
    {45, "Marksman round",  3,    200,   0,      1,    1,      0,    100,   kNone,   0,      0,     0},
    {46, "Gnat",            3,    90,    0,      1,    1,      0,    20,    kNone,   0,      0,     0},
    {47, "Tempest",         3,    140,   0,      1,    1,      0,    27,    kNone,   0,      0,     0},
    {48, "CrismasMine",     2,    0,     -1,     2,    16,     50,   1,     kNone,   0,      0,     0},
    {49, "Armor 4",         1,    0,     -1,     0,    14,     -1,   700,   kNone,   0,      0,     0},
    {50, "Rampart",         3,    160,   0,      1,    1,      0,    35,    kNone,   0,      0,     0},
    {51, "Stovepipe",       3,    140,   0,      1,    1,      0,    29,    kNone,   0,      0,     0},
    {52, "Old Faithful",    3,    200,   0,      1,    1,      0,    100,   kNone,   0,      0,     0},
    {53, "Harvester",       3,    200,   0,      1,    1,      0,    34,    kNone,   0,      0,     0},
    {54, "Pinecone",        1,    30,    9,      2,    1,      0,    300,   kNone,   0,      0,     4},
    {55, "Stick Bomb",      1,    30,    10,     2,    1,      0,    450,   kNone,   0,      0,     4},
    {56, "Big Plum",        1,    30,    11,     2,    1,      0,    650,   kNone,   0,      0,     4},
    {57, "Lobber",          1,    80,    11,     2,    1,      0,    1000,  kNone,   0,      0,     4},
    {58, "Firecracker",     1,    50,    8,      2,    1,      0,    570,   kNone,   0,      0,     0},
    {59, "Skylance",        1,    50,    8,      2,    1,      0,    820,   kNone,   0,      0,     0},
    {60, "Quartet",         1,    50,    8,      2,    1,      0,    1000,  kNone,   0,      0,     0},
    {61, "Firebug",         3,    15,    0,      1,    1,      0,    50,    8,       85,     5,     0},
    {62, "Nightmare",       3,    15,    0,      1,    1,      0,    80,    8,       150,    5,     0},
    {63, "Burning hell",    3,    15,    0,      1,    1,      0,    100,   8,       250,    5,     0},
    {64, "Whirlwind",       3,    135,   0,      1,    1,      0,    23,    kNone,   0,      0,     0},
    {65, "Far Thunder",     3,    400,   0,      1,    1,      0,    500,   kNone,   0,      0,     0},
    {66, "Carousel",        3,    30,    0,      1,    1,      0,    120,   kNone,   0,      0,     0},
    {67, "Boar",            3,    44,    0,      1,    1,      0,    210,   kNone,   0,      0,     0},
    {68, "Mongrel",         3,    140,   0,      1,    1,      0,    30,    kNone,   0,      0,     0},
};
// clang-format on

} // namespace

// Widens each line of kWeapons to a full weapon row, then adds the two tables that name the slot
// and type ids used in those rows. It reads nothing from data, so it does not depend on the
// bullets being there already.
void AddWeaponRows(Data& data) {
    for (const WeaponRow& r : kWeapons) {
        // bullets_per_attack, show_in_game and can_rotate are 1 for all weapons. To vary one of
        // them, add a field to WeaponRow and a column to kWeapons. The designators must follow the
        // member order of the row type, and a member left out takes its default without an error.
        AddRow(data.weapon, {.id = r.id,
                             .name = r.name,
                             .cooldown = r.cooldown,
                             .reload_time = r.reload,
                             .bullets_per_attack = 1,
                             .bullets_count = r.magazine,
                             .bullet_id = r.bullet,
                             .weapon_type_id = r.type,
                             .scatter = r.scatter,
                             .scatter_in_move = r.scatterInMove,
                             .weapon_slot_type_id = r.slot,
                             .show_in_game = 1,
                             .shoot_delay = r.delay,
                             .reticle_zoom = r.zoom,
                             .can_move = r.canMove,
                             .can_rotate = 1,
                             .price = r.price,
                             .is_hard_price = r.isHard,
                             .description = r.description});
    }
    // Listed by name and not by id, so read the number in each pair: "auro" is 0 and "armor_body"
    // is 5. These numbers are the ones in the slot column of kWeapons; renumbering one means
    // changing the weapons too.
    AddRows(
        data.weapon_slot_type,
        {{5, "armor_body"}, {4, "armor_head"}, {0, "auro"}, {3, "grenade"}, {6, "item"}, {2, "melee"}, {1, "pistol"}});
    // The ids behind the type column of kWeapons. The armour rows use 4, "passive".
    AddRows(data.weapon_type, {{3, "guided"}, {4, "passive"}, {1, "simple"}, {2, "vulcan"}});
}

// Turns kBullets into bullet rows and adds the tables that name the trajectory and type ids. The
// ids given here are the ones kWeapons refers to, so removing a bullet or giving it a new id means
// checking the bullet column there first.
void AddBulletRows(Data& data) {
    for (const BulletRow& r : kBullets) {
        // life_time_random is 0 for all bullets. The second interactor is chosen by whether
        // effect2 is set and not by its value, and it is dereferenced only when set: Firebug gets
        // a cell holding 8, while Warden gets a default-built one.
        AddRow(data.bullet, {.id = r.id,
                             .name = r.name,
                             .bullet_type_id = r.type,
                             .speed = r.speed,
                             .explosion_radius = r.radius,
                             .life_time = r.life,
                             .life_time_random = 0.0f,
                             .interactor_id = r.effect,
                             .interactor_time = r.time,
                             .power = r.power,
                             .interactor2_id = r.effect2 ? SecondIdCell(*r.effect2) : SecondIdCell(),
                             .power2 = r.power2,
                             .interactor2_time = r.time2,
                             .trajectory_id = r.trajectory});
    }
    // Each pair is an id and a name; the id is what the path column of kBullets holds.
    AddRows(data.bullet_trajectory,
            {{0, "Line"}, {1, "Homing missiles"}, {2, "Nuke missle"}, {3, "Morta"}, {4, "Grenate"}});
    // The ids behind the type column of kBullets, again listed by name.
    AddRows(data.bullet_type, {{2, "mine"}, {3, "ray"}, {1, "simple"}});
}

// Adds the effects that bullets refer to. The rows go straight into the table's own row type by
// position, with no local struct between, so its first members must stay id, name, max_stack and
// is_damage, in that order. is_damage is set for "apply_damage" and "burning" alone, which are the
// two interactors of Firebug, Nightmare and Burning hell. max_stack is either 1 or -1, so a reader
// of the table must handle the negative value before using it as a limit.
void AddInteractorRows(Data& data) {
    // clang-format off
    AddRows(data.interactor, {
        // id name              max_stack  is_damage
        {1,  "apply_damage",   -1,        1},
        {2,  "shield",         -1,        0},
        {3,  "speed",          1,         0},
        {4,  "add_hp",         -1,        0},
        {5,  "revive_objects", -1,        0},
        {6,  "damage_mult",    -1,        0},
        {7,  "mass_heal",      -1,        0},
        {8,  "burning",        1,         1},
        {9,  "root",           1,         0},
        {10, "jump",           1,         0},
        {11, "module_repair",  1,         0},
        {12, "module_reload",  1,         0},
        {13, "add_max_hp",     -1,        0},
        {14, "armor_body",     1,         0},
        {15, "armor_head",     1,         0},
        {16, "air_drop",       1,         0},
    });
    // clang-format on
}

} // namespace qv::StaticData
