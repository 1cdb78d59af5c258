// The main road after the lobby has sent the four tables with one kind of damage in every row of one table: a column
// that the rows lack, an id that names no row, or an extreme value in every numeric cell. Whatever the damage, the
// client must take every page, a battle and the way back without an error, an unset binding or a half-built screen.

#include "content/levels/Levels.h"
#include "gameplay/avatars/Camera3d.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/battle/Game.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Scenes.h"
#include "protocol/values/Enums.h"
#include "staticdb/StaticDb.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

#include <limits>

namespace qv {
namespace {

using StaticData::Data;

/// No table has a row of this id.
constexpr int kNoSuchRow = 9999;

enum class Damage { None, Lacks, NamesNoRow, Holds };

/// One update from the lobby, in which every row of `table` has the same damage: it lacks `column`, or `column` names
/// a row that does not exist, or every numeric column holds `value`.
struct Update {
    std::string table;
    std::string column;
    Damage damage{};
    int value = 0;
    /// Whether the static database reports the damaged rows as they arrive.
    bool reported = false;
};

std::string NameOf(const Update& update) {
    switch (update.damage) {
    case Damage::None: return "sound";
    case Damage::Lacks: return update.table + "_lacks_" + update.column;
    case Damage::NamesNoRow: return update.table + "_" + update.column + "_names_no_row";
    case Damage::Holds:
        return update.table + "_holds_" + (update.value < 0 ? "minus_" : "") + std::to_string(std::abs(update.value));
    }
    return {};
}

void PrintTo(const Update& update, std::ostream* out) {
    *out << NameOf(update);
}

template <class Cell>
using ValueOf = std::remove_cvref_t<decltype(std::declval<typename Cell::element_type>().Value())>;

/// Calls `visit(name, row)` with a blank row of each table that the lobby sends.
template <class Visit>
void ForEachTable(Visit&& visit) {
    Data::ReplicateTables tables;
    platform::ForEachMember(tables, [&](std::string_view name, const auto& table) {
        using Row = typename std::remove_cvref_t<decltype(*table)>::mapped_type::element_type;
        visit(std::string(name), Row{});
    });
}

/// The sound tables, on which the whole road can be taken; every column missing in turn; every id naming no row; 0, -1
/// and the largest int in every numeric cell of a table.
std::vector<Update> Updates() {
    std::vector<Update> updates{{.damage = Damage::None}};
    ForEachTable([&](const std::string& table, const auto& row) {
        platform::ForEachMember(row, [&](std::string_view column, const auto& cell) {
            using Cell = std::remove_cvref_t<decltype(cell)>;
            updates.push_back({table, std::string(column), Damage::Lacks, 0, !Cell::kAccepted.mayLack});
        });
    });
    // Every id but a row's own is checked against its table, or against the range of ids that its column takes.
    const std::pair<const char*, const char*> ids[] = {{"bullet", "interactor_id"},
                                                       {"bullet", "interactor2_id"},
                                                       {"bullet", "bullet_type_id"},
                                                       {"bullet", "trajectory_id"},
                                                       {"weapon", "bullet_id"},
                                                       {"weapon", "weapon_type_id"},
                                                       {"weapon", "weapon_slot_type_id"},
                                                       {"bullet", "id"},
                                                       {"interactor", "id"},
                                                       {"vehicle", "id"},
                                                       {"weapon", "id"}};
    for (const auto& [table, column] : ids)
        updates.push_back({table, column, Damage::NamesNoRow, kNoSuchRow, std::string_view(column) != "id"});
    for (const int value : {0, -1, std::numeric_limits<int>::max()}) {
        ForEachTable([&](const std::string& table, const auto& row) {
            bool reported = false;
            platform::ForEachMember(row, [&](std::string_view, const auto& cell) {
                using Cell = std::remove_cvref_t<decltype(cell)>;
                if constexpr (std::is_arithmetic_v<ValueOf<Cell>>)
                    reported |= !Cell::Takes(ValueOf<Cell>(value));
            });
            updates.push_back({table, {}, Damage::Holds, value, reported});
        });
    }
    return updates;
}

template <class Row>
void Spoil(Row& row, const Update& update) {
    platform::ForEachMember(row, [&](std::string_view column, auto& cell) {
        using Value = ValueOf<std::remove_cvref_t<decltype(cell)>>;
        if (update.damage == Damage::Lacks && column == update.column) {
            cell = std::nullopt;
        } else if constexpr (std::is_arithmetic_v<Value>) {
            if (update.damage == Damage::Holds || (update.damage == Damage::NamesNoRow && column == update.column))
                cell = Value(update.value);
        }
    });
}

/// Copies of the client's four tables, with the damage done to every row of one.
Data::ReplicateTables Damaged(const Update& update) {
    Data::ReplicateTables tables = StaticDb::Instance().GetReplicationTables();
    platform::ForEachMember(tables, [&](std::string_view name, auto& table) {
        auto copy = std::make_shared<std::remove_cvref_t<decltype(*table)>>();
        for (const auto& [id, row] : *table) {
            auto damaged = std::make_shared<std::remove_cvref_t<decltype(*row)>>(*row);
            if (name == update.table)
                Spoil(*damaged, update);
            copy->Add(id, std::move(damaged));
        }
        table = std::move(copy);
    });
    return tables;
}

/// A page of the main screen: the switch that opens it, what is pressed on it where shown, and the way back.
struct Page {
    std::string open;
    std::vector<std::string> inside;
    std::string close;
};

std::vector<Page> MainScreenPages() {
    Page weapons{"Menu/Weapons", {}, "WeaponsPage/Back"};
    for (int slot = 0; slot < MMO::Common::Constants::MAX_WEAPONS_COUNT; ++slot)
        weapons.inside.insert(weapons.inside.end(), {"Slot" + std::to_string(slot), "Carousel/Back"});
    return {
        {"Menu/Garage", {"Next", "Previous", "HatsTab", "Item30", "ParachutesTab", "Item12"}, "GaragePage/Back"},
        {"Menu/Garage", {"GaragePage/Customize", "Next"}, "CustomizePage/Back"},
        weapons,
        {"Menu/Arsenal",
         {"Parts/Tower", "Parts/Armor", "Parts/Engine", "Parts/Track", "Parts/Cannon", "StartUpgrade"},
         "ArsenalPage/Back"},
        {"Menu/CupGame", {"CupGamePage/Buy"}, "CupGamePage/Back"},
        {{}, {"Consumables/Helmet", "Consumables/Armor", "Consumables/Heal", "Consumables/Mine"}, {}},
        {"SocialBar/Chat", {}, "Social/Back"},
        {"SocialBar/Friends", {}, "Social/Back"},
        {"Menu/Clans", {}, "ClansPage/Back"},
        {"Menu/Top", {}, "TopPlayers/Close"},
        {"Header/Profile", {}, "ProfileDialog/Close"},
        {"Header/Exchange", {}, "ExchangeDialog/Close"},
        {"Options", {}, "OptionsPage/Close"},
        {"CustomGame", {}, "GameListPage/Close"},
    };
}

class DamagedTablesTest : public GameTest, public testing::WithParamInterface<Update> {
public:
    DamagedTablesTest() {
        lobby.levelName = "Points";
        server.Teleport(server.kPlayer, content::levels::points::kCentre + vec3(0, 0.5f, -8));
        log.Expect(test::kSessionEndLine);
    }

    static LevelObjects::Player& Me() { return *Handle(Game::Instance().LocalPlayer()); }

    /// Presses, waits for the lobby's answers and for fades, and puts away the offer to exchange currency that a
    /// price beyond the account brings up.
    void Do(const std::string& query) {
        SCOPED_TRACE(query);
        ui.Press(query);
        Settle();
        Advance(0.4);
        if (query != "Header/Exchange" && ui.Shows("ExchangeDialog/Close"))
            ui.Press("ExchangeDialog/Close");
    }

    void Visit(const Page& page) {
        SCOPED_TRACE(page.open);
        if (!page.open.empty())
            Do(page.open);
        // Damage may hide a control, as an item that is not for sale; on sound tables each is there.
        for (const std::string& query : page.inside)
            if (GetParam().damage == Damage::None || ui.Shows(query))
                Do(query);
        if (!page.close.empty())
            Do(page.close);
        EXPECT_TRUE(ui.Shows("StartControls/Start")) << "Not back on the main page";
    }

    void PlayABattle() {
        ui.Press("StartControls/Start");
        ASSERT_TRUE(WaitForScene("Points"));
        ASSERT_TRUE(WaitUntil([] { return Game::Instance().LocalPlayer() && Me().Camera3d(); })) << "No player";
        Advance(1);
        test::ServerTables::Use([&] { server.GiveWeapon(server.kPlayer, 0, 14); });
        // A weapon whose row is damaged may be one that cannot be chosen.
        if (StepUntil([] { return bool(Me().Weapons()[0]); }, 2) && ui.Shows("First weapon/Use"))
            ui.Press("First weapon/Use");
        ui.SetKey(Key::W, true);
        ui.Press("Hud/Auto attack");
        ui.Hold("attack", 0);
        Advance(2);
        ui.Release(0);
        if (GetParam().damage == Damage::None) {
            EXPECT_GT(server.Count<MMO::Common::Operations::TryAttack>(), 0) << "The player did not fire";
        }
        ui.SetKey(Key::W, false);
        ui.PressKey(Key::Escape);
        ui.Press("Battle menu/Leave");
        ASSERT_TRUE(WaitUntil([&] {
            return Scenes::CurrentName() == "DiveVarid" && LobbyClient().AccountId() != 0 && !server.HasClient();
        })) << "Not back on the main screen";
        Settle();
        Advance(1);
    }

    void ExpectAWholeMainScreen() {
        for (const char* part :
             {"StartControls/Start", "Consumables", "Menu/Garage", "Menu/Weapons", "Menu/Arsenal", "Menu/CupGame",
              "Menu/Clans", "Menu/Top", "SocialBar/Friends", "SocialBar/Chat", "Header/Profile", "CustomGame"})
            EXPECT_TRUE(ui.Shows(part)) << part;
        // The builder's parts that are hidden until wanted, the last that it adds among them.
        const SceneObject* screen = SceneObject::Find("MainScreen");
        ASSERT_TRUE(screen);
        for (const char* part : {"Banners", "GiftBox", "Reward panel", "QuestionDialog"})
            EXPECT_TRUE(screen->FindChild(part)) << part;
        EXPECT_THAT(platform::BindingCheck::Reported(), testing::IsEmpty());
    }

    void ExpectTheDamageReported() {
        const Update& update = GetParam();
        if (!update.reported)
            return;
        const std::string report = "Table " + update.table + ": row ";
        const auto& entries = log.Entries();
        EXPECT_TRUE(std::ranges::any_of(entries,
                                        [&](const LogEntry& entry) {
                                            return entry.message.starts_with(report) &&
                                                   entry.message.find(update.column) != std::string::npos;
                                        }))
            << "No report of the damaged " << update.table << " rows";
    }

    test::ServerTables serverTables;
};

TEST_P(DamagedTablesTest, LeaveTheRoadWhole) {
    StartOnline();
    lobby.Send(MMO::Common::Events::Rc2Cl_UpdateStaticDb("damaged", Damaged(GetParam())));
    Settle();
    ExpectTheDamageReported();
    for (const Page& page : MainScreenPages())
        ASSERT_NO_FATAL_FAILURE(Visit(page));
    ASSERT_NO_FATAL_FAILURE(PlayABattle());
    ExpectAWholeMainScreen();
}

INSTANTIATE_TEST_SUITE_P(Tables, DamagedTablesTest, testing::ValuesIn(Updates()),
                         [](const auto& info) { return NameOf(info.param); });

} // namespace
} // namespace qv
