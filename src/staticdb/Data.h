#pragma once

#include "staticdb/Records.h"
#include "staticdb/Table.h"

namespace qv::StaticData {

/// The design tables. The game's one container is StaticDb::Instance(); main thread only.
class Data {
public:
    /// Names the built-in rows to the lobby at login. Replacing tables does not change it.
    static constexpr const char* DATA_VERSION = "2/1/2019 1:02:58 PM";

    /// The four tables that the lobby can replace; null stands for an absent table. A value on the wire, so it
    /// has no presence marker of its own.
    struct ReplicateTables {
        std::shared_ptr<Table<StaticData::bullet>> bullet;
        std::shared_ptr<Table<StaticData::interactor>> interactor;
        std::shared_ptr<Table<StaticData::vehicle>> vehicle;
        std::shared_ptr<Table<StaticData::weapon>> weapon;
        QV_MEMBERS(bullet, interactor, vehicle, weapon)
    };

    /// Adds the built-in rows to an empty container.
    void Init();

    /// This container's own four tables, not copies. The pointers do not keep the container alive.
    ReplicateTables GetReplicationTables();

    /// Replaces the content of each table that `received` carries and leaves the others as they are.
    void Replicate(const ReplicateTables& received);

    Table<StaticData::account> account;
    Table<StaticData::account_settings> account_settings;
    Table<StaticData::bans> bans;
    Table<StaticData::bullet> bullet;
    Table<StaticData::bullet_trajectory> bullet_trajectory;
    Table<StaticData::bullet_type> bullet_type;
    Table<StaticData::bundles> bundles;
    Table<StaticData::bundles_purchased> bundles_purchased;
    Table<StaticData::clan> clan;
    Table<StaticData::custom_item> custom_item;
    Table<StaticData::friends> friends;
    Table<StaticData::inapp> inapp;
    Table<StaticData::interactor> interactor;
    Table<StaticData::item> item;
    Table<StaticData::levelup> levelup;
    Table<StaticData::sales> sales;
    Table<StaticData::storage> storage;
    Table<StaticData::text> text;
    Table<StaticData::vehicle> vehicle;
    Table<StaticData::weapon> weapon;
    Table<StaticData::weapon_slot_type> weapon_slot_type;
    Table<StaticData::weapon_type> weapon_type;
    Table<StaticData::week_xp_event> week_xp_event;
};

} // namespace qv::StaticData
