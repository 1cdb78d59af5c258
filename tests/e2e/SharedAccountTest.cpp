/*
 * Checks that battle and lobby work on one account: the consumables carried into battle come from
 * it, a death spends them from it and a finished match is credited to it. The constructor ties the
 * scripted lobby to the game server before a test starts the client. EnterBattle and LeaveBattle
 * move the client, ClientSlots reads what it holds and Owned what the account holds, so a test can
 * compare the two sides. The account lasts through a test, so later numbers build on earlier
 * deaths.
 */
#include "support/SharedAccount.h"

#include "content/levels/Levels.h"
#include "gameplay/app/LocalStorage.h"
#include "gameplay/avatars/Player.h"
#include "gameplay/avatars/TankView.h"
#include "gameplay/battle/Game.h"
#include "gameplay/weapons/WeaponController.h"
#include "netclient/game/WireValues.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"
#include "ui/lobby/common/LobbyClient.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Weapon ids, as they stand in the account's items, and not slot numbers.
constexpr int kHeal = 32, kArmour = 33, kHelmet = 34, kMine = 52;
constexpr int kPlayer = test::ScriptedGameServer::kPlayer;

/// The lobby and the game server of the hand-run tool, sharing one account.
class SharedAccountTest : public GameTest {
public:
    SharedAccountTest() {
        test::ShareAccount(lobby, server);
        lobby.levelName = "Points";
        server.Teleport(kPlayer, content::levels::points::kCentre + vec3(0, 0.5f, -8));
    }

    static LevelObjects::Player& Me() { return *Handle(Game::Instance().LocalPlayer()); }

    void EnterBattle() {
        // Entries are counted over the whole test, so a second battle has to raise the count and
        // cannot pass on the first one's entry.
        const int entries = server.Count<MMO::Common::Operations::EnterToWorld>();
        ui.Press("StartControls/Start");
        ASSERT_TRUE(WaitForScene("Points")) << log.Errors();
        // The local player comes before the conditions that use Me(). The ITEM slot is waited for
        // as well, since tests read the slots right after this.
        ASSERT_TRUE(WaitUntil([&] {
            return server.Count<MMO::Common::Operations::EnterToWorld>() > entries && Game::Instance().LocalPlayer() &&
                   Me().View() && Me().Weapons()[int(ESlotType::ITEM)];
        })) << log.Errors();
        Advance(1);
    }

    void LeaveBattle() {
        ui.PressKey(Key::Escape);
        ui.Press("Battle menu/Leave");
        // Leaving by the menu signs in anew, and the old battle connection closes in its own time.
        // The next battle must not start before both are done.
        ASSERT_TRUE(WaitUntil([&] {
            return Scenes::CurrentName() == "DiveVarid" && LobbyClient().AccountId() != 0 && !server.HasClient();
        }));
        Settle();
    }

    /// Weapon id and pieces of each slot that the client shows, by slot.
    static std::map<int, std::pair<int, int>> ClientSlots() {
        std::map<int, std::pair<int, int>> slots;
        // Empty slots are left out, so the size of the map is the number of filled slots.
        for (int slot = 0; slot < 8; ++slot)
            if (const Handle<WeaponController>& weapon = Me().Weapons()[slot]) {
                const auto& held = weapon->BaseWeapon();
                // Loaded and stored pieces together, so a reload does not change the number.
                slots[slot] = {held.Id(), held.CurrBulletsCount() + held.StorageBulletsCount()};
            }
        return slots;
    }

    int Owned(int weaponId) const {
        for (const auto& [id, item] : lobby.account.items)
            if (item.m_weaponId == weaponId)
                return item.m_count;
        // Tells an item that the account lacks from one whose count has gone down to 0.
        return -1;
    }

    static std::string Errors() { return LogRecorder::Unexpected(); }
};

TEST_F(SharedAccountTest, TheBattleWearsTheChoiceCarriesTheConsumablesAndCreditsTheResult) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    // The choice is written straight to the storage after sign-in and before the battle, without a
    // walk through the garage.
    LocalStorage::Instance().m_selectedMech = 4;
    LocalStorage::Instance().m_hatId = 30;
    LocalStorage::Instance().m_parachuteId = 12;
    ASSERT_NO_FATAL_FAILURE(EnterBattle());

    EXPECT_EQ(Me().View()->Object().Name(), "Vehicle 4");
    const auto& worn = server.AvatarOf(kPlayer);
    EXPECT_EQ(std::tuple(worn.Int("vehicleId"), worn.Int("hatId"), worn.Int("parId")), std::tuple(4, 30, 12));
    EXPECT_EQ(MMO::Client::TextProperty(worn.properties, "name"), "Tester");
    // A map is sorted by key, so the expected pairs stand in ascending order of slot.
    EXPECT_THAT(ClientSlots(), ElementsAre(Pair(int(ESlotType::GRENADE), Pair(kMine, 3)),
                                           Pair(int(ESlotType::ARMOR_BODY), Pair(kArmour, 3)),
                                           Pair(int(ESlotType::ARMOR_HEAD), Pair(kHelmet, 3)),
                                           Pair(int(ESlotType::ITEM), Pair(kHeal, 3))));

    // The client spends one of each on the account as the player dies; the slots lose as many.
    server.Kill(kPlayer);
    // Each count starts at 3, so one death leaves 2. The other two consumables are covered by the
    // comparison below.
    ASSERT_TRUE(WaitUntil([&] { return Owned(kHeal) == 2 && Owned(kMine) == 2; }));
    server.Spawn(kPlayer);
    EXPECT_TRUE(WaitUntil([&] {
        const auto slots = ClientSlots();
        // The size is checked first because all_of is true for an empty map, which would pass
        // before the slots have come back.
        return slots.size() == 4 && std::ranges::all_of(slots, [&](const auto& slot) {
                   return slot.second.second == Owned(slot.second.first);
               });
    })) << testing::PrintToString(ClientSlots());

    const int golds = LobbyClient().Golds();
    server.SendResult({.kills = 2, .golds = 120, .money = 3, .xp = 50, .place = 1});
    ASSERT_TRUE(WaitFor("Result"));
    ui.Press("Result/Continue");
    ASSERT_TRUE(WaitForScene("DiveVarid"));
    ASSERT_TRUE(WaitFor("Reward panel"));
    // The result is credited before the reward is claimed; claiming adds to it below.
    EXPECT_EQ(LobbyClient().Golds(), golds + 120);
    ui.Press("Reward panel/Claim");
    Settle();
    // Start, result and reward in turn: golds rise by 120 and 300, money goes to 6000 + 3 + 2 =
    // 6005 and xp to 5200 + 50 + 40 = 5290.
    EXPECT_EQ(std::tuple(LobbyClient().Golds(), LobbyClient().Money(), LobbyClient().Xp()),
              std::tuple(golds + 120 + 300, 6000 + 3 + 2, 5200 + 50 + 40));
    EXPECT_EQ(lobby.account.golds, LobbyClient().Golds());
    EXPECT_EQ(Errors(), "");
}

TEST_F(SharedAccountTest, ABattleLeftHalfWayEarnsNothingAndTheNextStartsFromTheAccount) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    server.Kill(kPlayer);
    // The death has to reach the account before the player leaves, as the next battle counts on
    // it.
    ASSERT_TRUE(WaitUntil([&] { return Owned(kHelmet) == 2; }));
    ASSERT_NO_FATAL_FAILURE(LeaveBattle());

    // The match goes on without the player, who has no part in its end.
    server.EndMatch(1, 100, 50);
    server.SendResult({.kills = 1, .golds = 120, .xp = 50});
    // Leaves time for a wrong credit to arrive before the account is found unchanged.
    Advance(3);
    Settle();
    EXPECT_EQ(std::tuple(lobby.account.golds, lobby.account.xp), std::tuple(25000, 5200));
    EXPECT_TRUE(LobbyClient().Rewards().empty());
    EXPECT_FALSE(ui.Shows("Reward panel"));

    // The death left 2 heals, so the next battle must show 2 + 4 = 6 of them and 2 of each other
    // consumable.
    lobby.GiveWeapon(kHeal, 4);
    ASSERT_NO_FATAL_FAILURE(EnterBattle());
    EXPECT_THAT(ClientSlots(), ElementsAre(Pair(int(ESlotType::GRENADE), Pair(kMine, 2)),
                                           Pair(int(ESlotType::ARMOR_BODY), Pair(kArmour, 2)),
                                           Pair(int(ESlotType::ARMOR_HEAD), Pair(kHelmet, 2)),
                                           Pair(int(ESlotType::ITEM), Pair(kHeal, 6))));
    EXPECT_EQ(Errors(), "");
}

TEST_F(SharedAccountTest, ABattleSpendsNothingAtTheStartForADeathInTheOneBefore) {
    log.Expect(test::kSessionEndLine);
    StartOnline();
    // The player dies before leaving, as a battle on "Island" ends for it; or after, as its match goes on without it.
    for (const bool diesAfterLeaving : {false, true}) {
        SCOPED_TRACE(diesAfterLeaving ? "killed after leaving" : "killed before leaving");
        ASSERT_NO_FATAL_FAILURE(EnterBattle());
        // Read anew in each round, because the first spends one: 3 before it and 2 before the
        // second.
        const int helmets = Owned(kHelmet);
        if (!diesAfterLeaving) {
            server.Kill(kPlayer);
            ASSERT_TRUE(WaitUntil([&] { return Owned(kHelmet) == helmets - 1; }));
        }
        ASSERT_NO_FATAL_FAILURE(LeaveBattle());
        if (diesAfterLeaving)
            server.Kill(kPlayer);
        // The first round's death has sent requests to spend. Without this they would count
        // against the new battle below.
        lobby.ForgetRequests();

        ASSERT_NO_FATAL_FAILURE(EnterBattle());
        Advance(1);
        Settle();
        // The player starts the new battle alive, whichever side of leaving the death fell on.
        EXPECT_EQ(Me().State(), MMO::Common::EItemStates::Idle);
        EXPECT_EQ(lobby.Count<MMO::Common::Operations::Cl2Rc_ConsumeWeapon>(), 0);
        // A death before leaving costs one helmet, here from 3 to 2. A death after leaving costs
        // nothing, so 2 stay 2.
        EXPECT_EQ(Owned(kHelmet), diesAfterLeaving ? helmets : helmets - 1);
        ASSERT_NO_FATAL_FAILURE(LeaveBattle());
    }
    EXPECT_EQ(Errors(), "");
}

} // namespace
} // namespace qv
