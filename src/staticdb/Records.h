#pragma once

#include "platform/core/Members.h"
#include "staticdb/Variant.h"

// One record per table and one cell per column, in wire order. A new record has every cell absent.
namespace qv::StaticData {

using IntCell = SqlTables::Cell<int>;
using FloatCell = SqlTables::Cell<float>;
using TextCell = SqlTables::Cell<std::string>;

// What the columns of the four tables that the lobby replaces take (SqlTables::Accepts), declared here once. Floats
// must be finite everywhere; a column without a declaration of its own takes any value.
using PriceCell = SqlTables::Cell<int, {.least = 0}>;               // a negative price cannot be right
using CurrencyCell = SqlTables::Cell<int, {.least = 0, .most = 1}>; // 0 golds, 1 money
using SecondsCell = SqlTables::Cell<float, {.least = 0}>;
using SpeedCell = SqlTables::Cell<float, {.least = 0}>;
using CountCell = SqlTables::Cell<int, {.least = 0}>;
using BulletTypeCell = SqlTables::Cell<int, {.least = 1, .most = 3}>; // the ids of `bullet_type`
using TrajectoryCell = SqlTables::Cell<int, {.least = 0, .most = 4}>; // the ids of `bullet_trajectory`
using WeaponTypeCell = SqlTables::Cell<int, {.least = 1, .most = 4}>; // the ids of `weapon_type`
using WeaponSlotCell = SqlTables::Cell<int, {.least = 0, .most = 6}>; // the ids of `weapon_slot_type`
// A bullet's second effect, absent where it has none.
using SecondIdCell = SqlTables::Cell<int, {.mayLack = true}>;
using SecondFloatCell = SqlTables::Cell<float, {.mayLack = true}>;

/// What one attack sends flying. Its reach is speed times life_time.
struct bullet {
    IntCell id;
    TextCell name;
    BulletTypeCell bullet_type_id; // 1 simple, 2 mine, 3 ray
    SpeedCell speed;
    FloatCell explosion_radius; // 0 for a direct hit, -1 where it does not apply
    SecondsCell life_time;
    FloatCell life_time_random;
    IntCell interactor_id;
    FloatCell interactor_time;
    FloatCell power;
    SecondIdCell interactor2_id; // absent without a second effect
    SecondFloatCell power2;
    SecondFloatCell interactor2_time;
    TrajectoryCell trajectory_id;
    QV_MEMBERS(id, name, bullet_type_id, speed, explosion_radius, life_time, life_time_random, interactor_id,
               interactor_time, power, interactor2_id, power2, interactor2_time, trajectory_id)
};

struct bullet_trajectory {
    IntCell id;
    TextCell name;
    QV_MEMBERS(id, name)
};

struct bullet_type {
    IntCell id;
    TextCell name;
    QV_MEMBERS(id, name)
};

/// Items and currency sold together; an unused id is -1.
struct bundles {
    IntCell id;
    TextCell name;
    TextCell store_id;
    IntCell hard_money;
    IntCell soft_money;
    IntCell customitem_id1;
    IntCell customitem_id2;
    IntCell customitem_id3;
    IntCell weapon_id1;
    IntCell weapon_id2;
    IntCell weapon_id3;
    IntCell vehicle_id1;
    IntCell vehicle_id2;
    IntCell vehicle_id3;
    IntCell starter;
    IntCell time;
    IntCell repeatability;
    IntCell priority;
    IntCell repeatability_views;
    QV_MEMBERS(id, name, store_id, hard_money, soft_money, customitem_id1, customitem_id2, customitem_id3, weapon_id1,
               weapon_id2, weapon_id3, vehicle_id1, vehicle_id2, vehicle_id3, starter, time, repeatability, priority,
               repeatability_views)
};

struct custom_item {
    IntCell id;
    TextCell name;
    IntCell type; // 0 parachute, 1 hat
    IntCell price;
    IntCell is_hard_price; // 0 golds, 1 money
    IntCell grade;
    IntCell can_buy;
    QV_MEMBERS(id, name, type, price, is_hard_price, grade, can_buy)
};

/// An effect that a bullet applies to what it hits.
struct interactor {
    IntCell id;
    TextCell name;
    IntCell max_stack; // -1 for no limit
    IntCell is_damage;
    QV_MEMBERS(id, name, max_stack, is_damage)
};

/// One thing the account owns. Of the three ids, those that do not apply are null.
struct item {
    IntCell id;
    IntCell vehicle_id;
    IntCell upgrade_tower;
    IntCell upgrade_gun;
    IntCell upgrade_armor;
    IntCell upgrade_engine;
    IntCell upgrade_track;
    IntCell weapon_id;
    IntCell custom_item_id;
    IntCell count;
    QV_MEMBERS(id, vehicle_id, upgrade_tower, upgrade_gun, upgrade_armor, upgrade_engine, upgrade_track, weapon_id,
               custom_item_id, count)
};

struct levelup {
    IntCell id;
    TextCell name;
    IntCell xp; // the experience from which the level applies
    QV_MEMBERS(id, name, xp)
};

/// One interface text in Russian, English and Polish.
struct text {
    IntCell id;
    TextCell key;
    TextCell ru;
    TextCell en;
    TextCell pl;
    QV_MEMBERS(id, key, ru, en, pl)
};

/// A playable character.
struct vehicle {
    IntCell id;
    TextCell name;
    PriceCell price;
    CurrencyCell is_hard_price; // 0 golds, 1 money
    IntCell show_in_game;
    IntCell speed;
    IntCell hardness;
    IntCell attackspeed;
    IntCell damage;
    FloatCell upgrade_price_mult;
    FloatCell upgrade_time_mult;
    FloatCell gold_mult;
    IntCell level;
    IntCell type;
    IntCell can_buy;
    IntCell enable;
    QV_MEMBERS(id, name, price, is_hard_price, show_in_game, speed, hardness, attackspeed, damage, upgrade_price_mult,
               upgrade_time_mult, gold_mult, level, type, can_buy, enable)
};

/// Anything carried in one of the eight slots. Times are in seconds.
struct weapon {
    IntCell id;
    TextCell name;
    SecondsCell cooldown;
    SecondsCell reload_time;
    CountCell bullets_per_attack;
    IntCell bullets_count; // magazine size, -1 for none
    IntCell bullet_id;
    WeaponTypeCell weapon_type_id; // an EWeaponType
    FloatCell scatter;
    FloatCell scatter_in_move;
    WeaponSlotCell weapon_slot_type_id; // an EWeaponSlotType
    IntCell show_in_game;
    SecondsCell shoot_delay; // wind-up before the first shot
    FloatCell reticle_zoom;  // 1 without a scope
    IntCell can_move;
    IntCell can_rotate;
    PriceCell price;            // 0 when not for sale
    CurrencyCell is_hard_price; // 0 golds, 1 money
    TextCell description;
    QV_MEMBERS(id, name, cooldown, reload_time, bullets_per_attack, bullets_count, bullet_id, weapon_type_id, scatter,
               scatter_in_move, weapon_slot_type_id, show_in_game, shoot_delay, reticle_zoom, can_move, can_rotate,
               price, is_hard_price, description)
};

struct weapon_slot_type {
    IntCell id;
    TextCell name;
    QV_MEMBERS(id, name)
};

struct weapon_type {
    IntCell id;
    TextCell name;
    QV_MEMBERS(id, name)
};

struct week_xp_event {
    IntCell id;
    IntCell account_id;
    IntCell xp;
    TextCell name;
    QV_MEMBERS(id, account_id, xp, name)
};

// Tables whose columns only the servers know.
struct account {};
struct account_settings {};
struct bans {};
struct bundles_purchased {};
struct clan {};
struct friends {};
struct inapp {};
struct sales {};
struct storage {};

} // namespace qv::StaticData
