/*
 * Pins the contents and rules of the static database: its built-in rows, the cells they are made
 * of, the replacement of tables by received ones, the bonus catalogue and the vehicle upgrade
 * figures. StaticDb::Instance() holds the tables, and Replicate swaps in those that were received
 * and logs rows that are missing or damaged. BonusDb holds on to weapon rows taken from the tables
 * when it is built, so the order of replication and first use matters. UpgradesInfo changes the
 * ratings in a vehicle record passed to it, and finds prices by level and vehicle id.
 */
#include "staticdb/StaticDb.h"

#include "staticdb/BonusDb.h"
#include "staticdb/UpgradesInfo.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <limits>
#include <set>

namespace qv::StaticData {

// Outside the anonymous namespace, so that a back trace can name it.
[[gnu::noinline]] void LookUpTheMissingText(const Data& db) {
    (void)db.text[38];
}

namespace {

using Bonuses::BonusDb;
using Upgrades::UpgradesInfo;
using Ids = std::vector<std::int64_t>;

// `db` refers to the one shared instance, so a test that replicates tables or edits a row changes
// what BonusDb and UpgradesInfo read as well.
class StaticDbTest : public EngineTest {
protected:
    Data& db = StaticDb::Instance();
};

// Lists the keys in the order in which the table is iterated, so comparing the result checks the
// order of the rows and not only which ones exist.
template <class Row>
Ids KeysOf(const Table<Row>& table) {
    Ids keys;
    for (const auto& entry : table)
        keys.push_back(entry.first);
    return keys;
}

// Every cell of these rows is absent, which is enough where a test looks only at keys and row
// identity. An empty list gives an empty table, which is not the same as no table.
template <class Row>
std::shared_ptr<Table<Row>> TableOfBlankRows(const Ids& keys) {
    auto table = std::make_shared<Table<Row>>();
    for (const auto key : keys)
        table->Add(key, std::make_shared<Row>());
    return table;
}

TEST(CellTest, AbsentNullAndFilledAreThreeStates) {
    IntCell cell;
    EXPECT_FALSE(cell);
    EXPECT_ANY_THROW(cell->Value());
    // Named, so that the log tells a damaged row from a fault of its reader.
    EXPECT_THAT([&] { cell->Value(); },
                testing::ThrowsMessage<std::bad_optional_access>("A row lacks a cell that is read"));

    // The null flag and the value are separate: a cell flagged null still holds its 5. SetValue
    // clears the flag, even when the value set is 0.
    cell = SqlTables::Variant<int>(5, true);
    EXPECT_TRUE(cell->IsNull());
    EXPECT_EQ(cell->Value(), 5);

    cell->SetValue(0);
    EXPECT_FALSE(cell->IsNull());
    EXPECT_TRUE(SqlTables::Variant<float>().IsNull());
}

// Read gives nothing both for an absent cell and for a value outside the column's range, and
// ReadOr puts its argument in their place. The lower limit is inclusive, so 0 is read and -1 is
// not. A plain IntCell has no limits and takes even the least int.
TEST(CellTest, ReadsOnlyWhatItsColumnTakes) {
    using Price = SqlTables::Cell<int, {.least = 0}>;
    EXPECT_EQ(Price().Read(), std::nullopt);
    EXPECT_EQ(Price(-1).Read(), std::nullopt);
    EXPECT_EQ(Price(-1).ReadOr(7), 7);
    EXPECT_EQ(Price(0).Read(), 0);
    EXPECT_EQ(Price(std::numeric_limits<int>::max()).Read(), std::numeric_limits<int>::max());
    EXPECT_EQ(IntCell(std::numeric_limits<int>::min()).Read(), std::numeric_limits<int>::min());
    // A null-flagged cell reads as its value, as the flag does not travel.
    EXPECT_EQ(Price(SqlTables::Variant<int>(3, true)).Read(), 3);

    // A float that is not finite is refused even by a column that sets no range, so it cannot
    // spread into later sums.
    for (const float odd : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(FloatCell(odd).IsSound());
        EXPECT_EQ(FloatCell(odd).ReadOr(1.5f), 1.5f);
    }
    EXPECT_EQ(SecondsCell(-0.5f).Read(), std::nullopt);
    EXPECT_EQ(CurrencyCell(2).Read(), std::nullopt);
    EXPECT_EQ(CurrencyCell(1).Read(), 1);
    // An absent text and an empty one are different: only the first reads as nothing.
    EXPECT_EQ(TextCell().Read(), std::nullopt);
    EXPECT_EQ(TextCell("").Read(), "");
}

TEST_F(StaticDbTest, HoldsEveryBuiltInRowInItsOrder) {
    const std::vector counts{
        db.bullet.Count(),     db.bullet_trajectory.Count(), db.bundles.Count(), db.custom_item.Count(),
        db.interactor.Count(), db.levelup.Count(),           db.text.Count(),    db.vehicle.Count(),
        db.weapon.Count(),     db.week_xp_event.Count(),     db.item.Count()};
    EXPECT_EQ(counts, (std::vector{59, 5, 6, 89, 16, 11, 137, 45, 61, 43, 0}));
    // These orders are not sorted by id. They are the order in which the rows were added, which
    // the tables have to keep.
    EXPECT_EQ(KeysOf(db.bullet_type), (Ids{2, 3, 1}));
    EXPECT_EQ(KeysOf(db.weapon_type), (Ids{3, 4, 1, 2}));
    EXPECT_EQ(KeysOf(db.weapon_slot_type), (Ids{5, 4, 0, 3, 6, 2, 1}));
    // Find answers a missing row with null, while the index operator throws. Row 38 is a real gap
    // among the texts, which run past id 131.
    EXPECT_EQ(db.text.Find(38), nullptr);
    EXPECT_THROW(db.text[38], std::out_of_range);
    // The instance is already filled, and a second Init throws instead of adding the rows again.
    EXPECT_THROW(db.Init(), std::invalid_argument);
}

TEST_F(StaticDbTest, AMissingRowTellsTheLogWhoAskedForIt) {
    log.Expect("No row with id 38");
    Guarded([&] { LookUpTheMissingText(db); });
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "No row with id 38");
    EXPECT_THAT(log.Entries()[0].trace, testing::HasSubstr("LookUpTheMissingText"));
}

TEST_F(StaticDbTest, ValuesSitInTheirColumns) {
    // The floats are compared exactly, which works because the stored value and the literal here
    // round to the same float.
    EXPECT_EQ(db.weapon[58]->cooldown->Value(), 0.085f);
    EXPECT_EQ(db.weapon[58]->scatter_in_move->Value(), 8.0f);
    EXPECT_EQ(db.weapon[60]->shoot_delay->Value(), 1.15f);
    EXPECT_EQ(db.weapon[41]->description->Value(), "");
    EXPECT_EQ(db.weapon[42]->description->Value(), " ");
    // The second interactor is optional. Bullet 5 lacks the cell altogether, so calling Value() on
    // it would throw, while bullet 61 names row 8.
    EXPECT_FALSE(db.bullet[5]->interactor2_id);
    EXPECT_EQ(db.bullet[61]->interactor2_id->Value(), 8);
    EXPECT_EQ(db.bullet[61]->power2->Value(), 85.0f);
    // The first letter is the Cyrillic one that looks like a Latin C. Searching for the name typed
    // in Latin letters does not find this row.
    EXPECT_EQ(db.vehicle[39]->name->Value(), "\u0421rackshot");
    EXPECT_EQ(db.vehicle[17]->enable->Value(), 0);
    EXPECT_EQ(db.custom_item[81]->price->Value(), 5000);
    EXPECT_EQ(db.custom_item[81]->is_hard_price->Value(), 0);
    EXPECT_EQ(db.levelup[11]->xp->Value(), 45000);
}

// Goes from each weapon to its type, slot and bullet, and from the bullet to its interactor, type
// and trajectory. Value() throws on an absent cell, so these references must be present as well as
// valid. A bullet that no weapon fires is not reached.
TEST_F(StaticDbTest, EveryReferenceNamesARow) {
    for (const auto& [id, row] : db.weapon) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(db.weapon_type.ContainsKey(row->weapon_type_id->Value()));
        EXPECT_TRUE(db.weapon_slot_type.ContainsKey(row->weapon_slot_type_id->Value()));
        const auto fired = db.bullet[row->bullet_id->Value()];
        EXPECT_TRUE(db.interactor.ContainsKey(fired->interactor_id->Value()));
        EXPECT_TRUE(db.bullet_type.ContainsKey(fired->bullet_type_id->Value()));
        EXPECT_TRUE(db.bullet_trajectory.ContainsKey(fired->trajectory_id->Value()));
    }
}

TEST_F(StaticDbTest, TextsHaveUniqueKeysAndKeepTheirSpaces) {
    std::set<std::string> keys;
    for (const auto& [id, row] : db.text) {
        SCOPED_TRACE(id);
        // insert reports false for a key that is already in the set, so a repeated key fails at
        // the row that repeats it.
        EXPECT_TRUE(keys.insert(row->key->Value()).second);
        EXPECT_FALSE(row->ru->Value().empty() || row->en->Value().empty());
        // The trailing space is part of the Polish text for ids up to 117, except 64, and again
        // from 134 on. Trimming the texts on the way in would break this; row 131, "Pancerz", lies
        // between and has none.
        EXPECT_EQ(row->pl->Value().ends_with(' '), (id <= 117 && id != 64) || id >= 134);
    }
    EXPECT_EQ(db.text[118]->en->Value(), "READY");
    EXPECT_EQ(db.text[131]->pl->Value(), "Pancerz");
}

TEST_F(StaticDbTest, ReplicationReplacesOnlyTheTablesReceived) {
    // Taken before the replication, so the catalogue is built from the built-in rows. The shared
    // pointer keeps this row alive once the weapon table no longer holds it, which is why its 30
    // bullets can still be read below.
    const auto held = BonusDb::Instance().m_bonuses[0].m_recordWeapon;
    Data::ReplicateTables received;
    // An empty table was still received, so it replaces the 16 interactors with none. The bullet
    // table is left null, and the 59 built-in bullets stay.
    received.interactor = TableOfBlankRows<interactor>({});
    received.vehicle = TableOfBlankRows<vehicle>({3, 1, 2});
    received.weapon = TableOfBlankRows<weapon>({14});
    // A key may arrive with no row behind it. Such an entry is dropped with a warning, so later
    // code does not meet a null row in the table.
    received.weapon->Add(15, nullptr);
    received.vehicle->Add(7, nullptr);

    db.Replicate(received);

    EXPECT_EQ(db.bullet.Count(), 59);
    EXPECT_EQ(db.interactor.Count(), 0);
    EXPECT_EQ(KeysOf(db.vehicle), (Ids{3, 1, 2}));
    EXPECT_EQ(KeysOf(db.weapon), Ids{14});
    // The table takes over the received row itself and not a copy of it.
    EXPECT_EQ(db.weapon[14], (*received.weapon)[14]);
    EXPECT_EQ(held->bullets_count->Value(), 30);
    std::vector<std::string> warnings;
    // Blank rows may draw warnings of their own for the cells they lack, so only those about
    // absent rows are collected. The vehicle comes first although its null row was added last.
    for (const LogEntry& entry : log.Entries())
        if (entry.kind == LogKind::Warning && entry.message.ends_with("left out"))
            warnings.push_back(entry.message);
    EXPECT_THAT(warnings, testing::ElementsAre("Table vehicle: row 7 arrived absent and is left out",
                                               "Table weapon: row 15 arrived absent and is left out"));
}

// The declarations of what each column takes agree with the game's own rows: sent back as they are, they draw no
// report.
TEST_F(StaticDbTest, TheBuiltInRowsAreSoundByTheirColumns) {
    // Replicate takes shared pointers to tables, so each built-in table is copied into a new one.
    // remove_cvref_t turns the type of the const reference into the plain table type that
    // make_shared needs.
    const auto copy = [](const auto& table) { return std::make_shared<std::remove_cvref_t<decltype(table)>>(table); };
    db.Replicate({copy(db.bullet), copy(db.interactor), copy(db.vehicle), copy(db.weapon)});
    EXPECT_EQ(db.weapon.Count(), 61);
    for (const LogEntry& entry : log.Entries())
        EXPECT_NE(entry.kind, LogKind::Warning) << entry.message;
}

// A received row that the client cannot wholly use stays in its table, and the log names it once with what is wrong.
TEST_F(StaticDbTest, ADamagedRowIsReportedOnceWithItsTableRowAndCells) {
    auto bullets = std::make_shared<Table<bullet>>(db.bullet);
    auto weapons = std::make_shared<Table<weapon>>(db.weapon);
    auto vehicles = std::make_shared<Table<vehicle>>(db.vehicle);
    // Puts a copy of one row in place of the original and returns the copy for the test to damage,
    // so the row in `db` stays whole. The table is rebuilt entry by entry, which keeps the row at
    // its old position and so keeps the order of the warnings.
    const auto damaged = [](auto& table, std::int64_t id) {
        auto row =
            std::make_shared<typename std::remove_cvref_t<decltype(*table)>::mapped_type::element_type>(*(*table)[id]);
        Table<typename decltype(row)::element_type> rebuilt;
        for (const auto& [key, kept] : *table)
            rebuilt.Add(key, key == id ? row : kept);
        *table = std::move(rebuilt);
        return row;
    };
    damaged(bullets, 12)->speed = std::nullopt;
    const auto bullet5 = damaged(bullets, 5);
    bullet5->life_time = -1.0f;
    bullet5->interactor2_id = 99;
    damaged(weapons, 14)->bullet_id = 0;
    const auto weapon34 = damaged(weapons, 34);
    weapon34->is_hard_price = std::nullopt;
    weapon34->price = std::numeric_limits<int>::min();
    damaged(vehicles, 18)->name = std::nullopt;

    // The interactors are not sent, so interactor2_id 99 is looked up among those already held.
    db.Replicate({bullets, nullptr, vehicles, weapons});

    std::vector<std::string> warnings;
    for (const LogEntry& entry : log.Entries())
        if (entry.kind == LogKind::Warning)
            warnings.push_back(entry.message);
    // One warning covers everything wrong with a row. Rows come in table order and not in the
    // order of the damage above: bullet 5 is named before bullet 12, though 12 was damaged first.
    EXPECT_THAT(warnings, testing::ElementsAre(
                              "Table bullet: row 5 holds -1 in life_time, which its column does not take; names in "
                              "interactor2_id the interactor row 99, which does not exist",
                              "Table bullet: row 12 lacks speed", "Table vehicle: row 18 lacks name",
                              "Table weapon: row 14 names in bullet_id the bullet row 0, which does not exist",
                              "Table weapon: row 34 holds -2147483648 in price, which its column does not take; lacks "
                              "is_hard_price"));
    // A damaged row is kept with its faults. Read then hides the price, which lies below the
    // column's range.
    EXPECT_FALSE(db.bullet[12]->speed);
    EXPECT_EQ(db.weapon[34]->price.Read(), std::nullopt);
}

TEST_F(StaticDbTest, CatalogueListsEachTier) {
    using enum Bonuses::EBonusType;
    // The numbers are positions in m_bonuses, and a bonus may belong to several tiers: 2 and 3 are
    // both LOW and MEDIUM, and 44 is in two of the grenade tiers.
    const std::map<Bonuses::EBonusType, std::vector<int>> expected{
        {LOW, {2, 3, 8, 9, 11, 12, 13, 14, 15, 16, 27}},
        {MEDIUM, {2, 3, 4, 5, 7, 10, 18, 19, 21, 24, 25, 26, 32, 34, 38, 39, 40, 50, 55}},
        {HIGHT, {0, 1, 5, 6, 17, 20, 22, 23, 35, 41, 51, 56, 57}},
        {EPIC, {28, 29, 30, 33, 36, 37, 42, 47, 48, 49, 52, 53, 54}},
        {GRENATE_LOW, {43}},
        {GRENATE_MEDIUM, {43, 44}},
        {GRENATE_HIGHT, {44, 45, 46}},
    };
    BonusDb& catalogue = BonusDb::Instance();
    EXPECT_EQ(catalogue.m_type2bouse, expected);
    EXPECT_EQ(catalogue.Find(53)->m_recordWeapon, db.weapon[70]);
    EXPECT_EQ(catalogue.Find(53)->m_bulletStorage, 500);
    // Positions run from 0 to 57, so the numbers just outside either end give null instead of
    // reading past the list.
    EXPECT_EQ(catalogue.Find(-1), nullptr);
    EXPECT_EQ(catalogue.Find(58), nullptr);

    // Adds the last bonus, 57, to the tiers whose flags are set, here the first and the last.
    // MEDIUM still ends with 55. HIGHT ended with 57 before the call, so it could not show a
    // difference and is not checked. The full comparison above has to come first, because this
    // changes the lists.
    catalogue.PushTo(true, false, false, true);
    EXPECT_EQ(catalogue.m_type2bouse[LOW].back(), 57);
    EXPECT_EQ(catalogue.m_type2bouse[MEDIUM].back(), 55);
    EXPECT_EQ(catalogue.m_type2bouse[EPIC].back(), 57);
}

// The lobby may have replaced the weapon table before the catalogue's first use, without one of its weapons.
TEST_F(StaticDbTest, ACatalogueBuiltWithoutOneOfItsWeaponsOffersNothingThere) {
    // Holds every weapon but 70, the one that bonus 53 refers to.
    auto weapons = std::make_shared<Table<weapon>>();
    for (const auto& [id, row] : db.weapon)
        if (id != 70)
            weapons->Add(id, row);
    db.Replicate({nullptr, nullptr, nullptr, weapons});
    // This has to be the first use of the catalogue in the test, because it takes its weapons from
    // the tables as it is built.
    const BonusDb& catalogue = BonusDb::Instance();
    EXPECT_EQ(catalogue.Find(53), nullptr);
    // The gap at 53 does not shift its neighbours: bonus 52 still has weapon 69.
    ASSERT_TRUE(catalogue.Find(52));
    EXPECT_EQ(catalogue.Find(52)->m_recordWeapon, db.weapon[69]);
}

TEST_F(StaticDbTest, UpgradesMatchTheLobbysFigures) {
    // Damage, attack speed, hardness, track hardness and speed, engine speed, start price, seconds, end price.
    const std::map<int, std::array<int, 9>> expected{
        {0, {100, 100, 400, 400, 90, 90, 0, 0, 1}},       {1, {104, 102, 416, 408, 90, 91, 10, 100, 10}},
        {2, {108, 104, 432, 416, 91, 93, 40, 400, 20}},   {3, {112, 106, 448, 424, 92, 95, 90, 900, 30}},
        {5, {120, 110, 480, 440, 94, 99, 250, 2500, 50}},
    };
    for (const auto& [level, figures] : expected) {
        vehicle most = *db.vehicle[0];
        // The track raises hardness, as the armour does, and speed, as the engine does. A second
        // record keeps the track's share apart; on one record the two upgrades would add up. Both
        // are copies, so the row in the table keeps its values.
        vehicle tracked = most;
        UpgradesInfo::ApplyUpgradeTower(most, level);
        UpgradesInfo::ApplyUpgradeGun(most, level);
        UpgradesInfo::ApplyUpgradeArmor(most, level);
        UpgradesInfo::ApplyUpgradeEngine(most, level);
        UpgradesInfo::ApplyUpgradeTrack(tracked, level);
        const std::array actual{most.damage->Value(),
                                most.attackspeed->Value(),
                                most.hardness->Value(),
                                tracked.hardness->Value(),
                                tracked.speed->Value(),
                                most.speed->Value(),
                                UpgradesInfo::CalcStartPrice(level, 0),
                                UpgradesInfo::CalcTimeSeconds(level, 0),
                                UpgradesInfo::CalcEndPrice(level, 0)};
        EXPECT_EQ(actual, figures) << "level " << level;
    }
    // 50 percent of 400 is 200, and level 3 of 4 gives three quarters of it, 150.
    EXPECT_EQ(UpgradesInfo::AddPersentLerp(400, 50, 4, 3), 150);
    // There is no vehicle 45, and the Calc functions throw for it. The functions ending in Of
    // return an empty optional instead.
    EXPECT_THROW(UpgradesInfo::CalcStartPrice(1, 45), std::out_of_range);
}

// A vehicle row may come from the lobby with any value, or without a cell. The figures saturate, a rating that the
// record lacks stays absent, and what cannot be priced, or is priced below zero, is left unpriced.
TEST_F(StaticDbTest, UpgradesStayDefinedForAnyInput) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    vehicle record = *StaticDb::InstantiateVehicleRecord();
    record.damage = std::nullopt;
    // Hardness starts at the greatest int and speed at the least. Any further gain, or a negative
    // share of a negative speed, would overflow a plain int sum, so the results have to stay at
    // these limits.
    record.hardness = kMost;
    record.speed = kLeast;
    UpgradesInfo::ApplyUpgradeTower(record, 5);
    UpgradesInfo::ApplyUpgradeArmor(record, kMost);
    UpgradesInfo::ApplyUpgradeEngine(record, kMost);
    UpgradesInfo::ApplyUpgradeGun(record, kLeast);
    EXPECT_FALSE(record.damage);
    EXPECT_EQ(record.hardness->Value(), kMost);
    EXPECT_EQ(record.speed->Value(), kLeast);
    // A fresh record has an attack speed of 0, and a percentage of 0 is 0 even at the least level
    // an int can hold.
    EXPECT_EQ(record.attackspeed->Value(), 0);
    EXPECT_EQ(UpgradesInfo::AddPersentLerp(400, 50, 0, 3), 0) << "No levels, no share.";
    EXPECT_EQ(UpgradesInfo::AddPersentLerp(kMost, kMost, 1, kMost), kMost);

    // Start price, seconds and end price of the level, or -1 where the upgrade cannot be priced.
    struct Row {
        // `damage` spoils the row before the figures are asked for, and `figures` holds the start
        // price, the seconds and the end price.
        const char* name;
        std::function<void(vehicle&)> damage;
        int level;
        std::array<int, 3> figures;
    };
    // The level is squared, so one far below zero gives the same huge figures as one far above.
    // 46340 is the whole part of the square root of the greatest int. Without a time multiplier
    // the start price is still 10, but the end price is lost together with the seconds it is
    // worked out from.
    const Row rows[] = {
        {"sound", [](vehicle&) {}, 3, {90, 900, 30}},
        {"level far past the last", [](vehicle&) {}, kMost, {kMost, kMost, 46340}},
        {"level far below the first", [](vehicle&) {}, kLeast, {kMost, kMost, 46340}},
        {"huge multipliers",
         [](vehicle& row) { row.upgrade_price_mult = row.upgrade_time_mult = 3e38f; },
         1,
         {kMost, kMost, 46340}},
        {"negative multipliers",
         [](vehicle& row) { row.upgrade_price_mult = row.upgrade_time_mult = -1.0f; },
         1,
         {-1, -1, -1}},
        {"negative price", [](vehicle& row) { row.price = -100; }, 1, {-1, -1, -1}},
        {"no price", [](vehicle& row) { row.price = std::nullopt; }, 1, {-1, -1, -1}},
        {"no time multiplier", [](vehicle& row) { row.upgrade_time_mult = std::nullopt; }, 1, {10, -1, -1}},
    };
    // This is the row in the table, not a copy, because the price functions look the vehicle up by
    // its id. `kept` restores it after each case, so that the damage of one does not reach the
    // next.
    const auto row = db.vehicle[0];
    const vehicle kept = *row;
    for (const auto& [name, damage, level, figures] : rows) {
        damage(*row);
        const std::array actual{UpgradesInfo::StartPriceOf(level, 0).value_or(-1),
                                UpgradesInfo::TimeSecondsOf(level, 0).value_or(-1),
                                UpgradesInfo::EndPriceOf(level, 0).value_or(-1)};
        EXPECT_EQ(actual, figures) << name;
        *row = kept;
    }
    EXPECT_EQ(UpgradesInfo::StartPriceOf(1, 45), std::nullopt);
    EXPECT_EQ(UpgradesInfo::EndPriceOf(1, 45), std::nullopt);
}

TEST_F(StaticDbTest, ScratchVehiclesAreSeparateAndHoldOnlyRatings) {
    // Each call makes a new record whose ratings are 0 and not null, so upgrades have a number to
    // work on. Other cells, such as the price, are absent. The 7 written to the first record must
    // not show in the next one.
    const auto first = StaticDb::InstantiateVehicleRecord();
    first->speed->SetValue(7);
    EXPECT_EQ(first->damage->Value(), 0);
    EXPECT_FALSE(first->damage->IsNull());
    EXPECT_FALSE(first->price);
    EXPECT_EQ(StaticDb::InstantiateVehicleRecord()->speed->Value(), 0);
}

} // namespace
} // namespace qv::StaticData
