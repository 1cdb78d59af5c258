/*
 * Checks how the lobby client changes its own copy of the account when purchases, upgrades and
 * rewards are answered by a scripted lobby. A test prepares lobby.account before SignIn, since
 * login is what fills the client's copy, then sends requests with Ask or Await and compares rc
 * with fixed rows and balances. Changing lobby.account after SignIn makes the two sides differ on
 * purpose, which shows whether a value was taken from an answer. The sums start from 25000 golds
 * and 6000 money.
 */
#include "LobbyTest.h"
#include "platform/core/Time.h"

namespace qv::test {
namespace {

using Balances = std::pair<int, int>;

class LobbyPurchases : public LobbyTest {
public:
    Balances GoldsAndMoney() const { return {rc.Golds(), rc.Money()}; }
    // Searches by the vehicle in the row, not by the row's own id: vehicle 0, for example, is in
    // row 101.
    OwnedItem Vehicle(int id) { return FindOwnedItem(rc.Items(), &item::vehicle_id, id); }

    /// The cells of the newest row in the order of their declaration, with a dash for a null one.
    std::string NewestRow() {
        std::string cells;
        // There must be at least one row, as back() has no meaning on an empty list.
        ForEachMember(*rc.Items().back(), [&](std::string_view, const StaticData::IntCell& cell) {
            cells += cell->IsNull() ? "- " : std::to_string(cell->Value()) + " ";
        });
        // Cuts off the space after the last cell.
        return cells.substr(0, cells.size() - 1);
    }

    // Keeps the order of the rows, which matters where only the first row of a weapon may change.
    std::vector<int> Counts(int weaponId) {
        std::vector<int> counts;
        for (const OwnedItem& row : rc.Items())
            if (Holds(*row, &item::weapon_id, weaponId))
                counts.push_back(row->count->Value());
        return counts;
    }

    std::vector<std::string> RewardTokens() const {
        std::vector<std::string> tokens;
        for (const auto& reward : rc.Rewards())
            tokens.push_back(*reward.m_token);
        return tokens;
    }

    // Goes through TryBuyGold instead of sending the request itself, so that the client computes
    // the token of the exchange.
    Cl2Sv_BuyGolds::Response BuyGolds(int count) {
        return Await<Cl2Sv_BuyGolds>([&](auto done) { rc.TryBuyGold(count, done); });
    }
};

TEST_F(LobbyPurchases, EachKindOfPurchaseAddsItsRowAndTakesTheLobbysBalances) {
    // With no rows at the start, the last row is the one just bought and the final size counts
    // purchases only.
    lobby.account.items.clear();
    SignIn();
    Deliver(Rc2Cl_StartSale("sale-1", 5));
    const SalesInfo sale = rc.SalesInfo().value();
    Await<TryBuyVehicle>([&](auto done) { rc.TryBuyVehicle(sale.vehicleId, "", "", sale.token, done); });
    EXPECT_EQ(lobby.Last<TryBuyVehicle>().m_strSaleToken, "sale-1");
    // Row 113 holds vehicle 5 with its five upgrades at 0; the weapon, custom item and count cells
    // are null.
    EXPECT_EQ(NewestRow(), "113 5 0 0 0 0 0 - - -");
    EXPECT_EQ(GoldsAndMoney(), Balances(25000, 5900));

    Ask<Cl2Rc_TryBuyCustomItem>(33);
    EXPECT_EQ(NewestRow(), "114 - 0 0 0 0 0 - 33 -");
    // A custom item is paid in golds, here 350, and leaves the money alone.
    EXPECT_EQ(GoldsAndMoney(), Balances(24650, 5900));

    Ask<Cl2Rc_TryBuyWeapon>(34);
    EXPECT_EQ(NewestRow(), "115 - 0 0 0 0 0 34 - 1");
    // Buying the same weapon again raises the count in row 115 and adds no row. The two purchases
    // cost 125 each: 5900 - 250 = 5650.
    Ask<Cl2Rc_TryBuyWeapon>(34);
    EXPECT_EQ(NewestRow(), "115 - 0 0 0 0 0 34 - 2");
    EXPECT_EQ(GoldsAndMoney(), Balances(24650, 5650));
    EXPECT_EQ(rc.Items().size(), 3u);
}

TEST_F(LobbyPurchases, TheEmptyCellsOfABoughtRowOwnNothing) {
    lobby.account.items.clear();
    SignIn();
    Ask<Cl2Rc_TryBuyWeapon>(34);
    Ask<TryBuyVehicle>(5, "", "", "");
    Ask<Cl2Rc_TryBuyCustomItem>(33);
    // A null cell holds 0, so a lookup that ignored the null would find weapon 0. The 5 is owned,
    // but only as a vehicle.
    for (const int id : {0, 5})
        EXPECT_FALSE(rc.IsHaveWeapon(id) || rc.IsHaveCustomItem(id)) << id;
    EXPECT_TRUE(rc.IsHaveWeapon(34) && rc.IsHaveCustomItem(33));
}

TEST_F(LobbyPurchases, ARefusedPurchaseChangesNothing) {
    SignIn();
    const OwnedItems before = rc.Items();
    // Only the lobby's side becomes poor. The client still shows 25000 and 6000, so the refusals
    // must come from the lobby, and its balances of 1 must not be taken over.
    lobby.account.golds = lobby.account.money = 1;
    EXPECT_FALSE(Ask<TryBuyVehicle>(5, "", "", "").m_bSuccess);
    EXPECT_FALSE(Ask<Cl2Rc_TryBuyCustomItem>(33).m_success);
    EXPECT_FALSE(Ask<Cl2Rc_TryBuyWeapon>(32).m_success);
    EXPECT_FALSE(BuyGolds(2500).m_bSuccess);
    EXPECT_FALSE(Ask<Cl2Rc_GetReward>("unknown").m_success);
    EXPECT_EQ(rc.Items(), before);
    EXPECT_EQ(GoldsAndMoney(), Balances(25000, 6000));
}

TEST_F(LobbyPurchases, TheExchangeIsTaggedWithTheTokenAndTheAmount) {
    lobby.account.token = "abc";
    SignIn();
    const std::size_t rows = rc.Items().size();
    BuyGolds(2500);
    const auto sent = lobby.Last<Cl2Sv_BuyGolds>();
    // The last value is fixed for the token "abc" and the amount 2500; changing either one needs a
    // new expected value.
    EXPECT_EQ(std::tie(sent.m_strOrder, sent.m_strTransaction, sent.m_strToken),
              std::tuple("", "", "113a82824ea2d5aad170c1ff0d449708"));
    // 2500 golds cost 250 money. This answer carries no gift, so the number of rows stays the
    // same.
    EXPECT_EQ(GoldsAndMoney(), Balances(27500, 5750));
    EXPECT_EQ(rc.Items().size(), rows);

    // An answer with a gift adds a row under the id 500. The value in m_iVehicleId goes to the
    // custom item cell, and the vehicle cell stays null.
    lobby.On<Cl2Sv_BuyGolds>([](const auto&, auto& withGift) {
        withGift.m_bSuccess = true;
        withGift.m_iItemId = 500;
        withGift.m_iVehicleId = 37;
    });
    BuyGolds(7500);
    EXPECT_EQ(NewestRow(), "500 - 0 0 0 0 0 - 37 -");
}

TEST_F(LobbyPurchases, BuyingRecountsEveryRowOfAWeaponAndConsumingOnlyTheFirst) {
    // A second row for a weapon the account already has. Its count of 9 differs from the other
    // row's, so overwriting it is visible.
    lobby.account.items[900] = {.m_vehicleId = -1, .m_weaponId = 32, .m_customItemId = -1, .m_count = 9};
    SignIn();
    Ask<Cl2Rc_TryBuyWeapon>(32);
    // The answer gives one total, 4, and it is written to both rows.
    EXPECT_THAT(Counts(32), ElementsAre(4, 4));
    Ask<Cl2Rc_ConsumeWeapon>(32);
    EXPECT_THAT(Counts(32), ElementsAre(3, 4));

    // The lobby no longer knows the weapon. Its refusal still sets the first row to 0, and the
    // second keeps its 4.
    lobby.account.items.clear();
    EXPECT_FALSE(Ask<Cl2Rc_ConsumeWeapon>(32).m_success);
    EXPECT_THAT(Counts(32), ElementsAre(0, 4));
}

TEST_F(LobbyPurchases, EachPartIsUpgradedInItsOwnColumn) {
    SignIn();
    const std::pair<EUpgradeType, ItemColumn> parts[] = {{EUpgradeType::eTOWER, &item::upgrade_tower},
                                                         {EUpgradeType::eCANNON, &item::upgrade_gun},
                                                         {EUpgradeType::eARMOR, &item::upgrade_armor},
                                                         {EUpgradeType::eTRACK, &item::upgrade_track},
                                                         {EUpgradeType::eENGINE, &item::upgrade_engine}};
    // The reference is kept over all five rounds, so the client must update this row in place and
    // not replace it.
    const item& row = *Vehicle(4);
    for (const auto& [part, column] : parts) {
        SCOPED_TRACE(EnumName(part));
        Ask<Cl2Rc_TryStartUpgrade>(part, 4, false);
        // A running upgrade is stored as the negative of the level it leads to: -1 now, 1 once it
        // has ended.
        EXPECT_EQ((row.*column)->Value(), -1);
        ASSERT_TRUE(rc.ActiveUpgrade());
        Ask<Cl2Rc_TryEndUpgrade>(part, rc.ActiveUpgrade()->ItemId, true);
        EXPECT_EQ((row.*column)->Value(), 1);
        EXPECT_FALSE(rc.ActiveUpgrade());
    }
    // Each of the five rounds costs 12 golds and 10 money, leaving 24940 and 5950.
    EXPECT_EQ(GoldsAndMoney(), Balances(25000 - 5 * 12, 6000 - 5 * 10));
}

TEST_F(LobbyPurchases, AnUpgradeFoundRunningIsRecordedByAStatusCheckAndEndsWhenDue) {
    // Started before the login, so the client knows of it only from the -3 in the row and has no
    // active upgrade.
    lobby.BeginUpgrade(0, EUpgradeType::eTOWER, 600);
    SignIn();
    EXPECT_EQ(Vehicle(0)->upgrade_tower->Value(), -3);
    lobby.account.golds = lobby.account.money = 7;
    // The refusal brings the lobby's balance of 7, which is stored, but the upgrade that blocks
    // the request is not recorded.
    EXPECT_EQ(Ask<Cl2Rc_TryStartUpgrade>(EUpgradeType::eARMOR, 0, false).m_iErrorCode, 2);
    EXPECT_FALSE(rc.ActiveUpgrade());
    EXPECT_EQ(rc.Golds(), 7);

    // With true as the last argument the request is a status check. It asks about the armor, yet
    // the answer describes the tower, and that is what gets recorded.
    const int elapsed = Ask<Cl2Rc_TryStartUpgrade>(EUpgradeType::eARMOR, 0, true).m_upgradeTimeSec;
    EXPECT_GE(elapsed, 600);
    EXPECT_THAT(rc.ActiveUpgrade().value(), testing::FieldsAre(0, 101, EUpgradeType::eTOWER, 3, elapsed, Time::Now()));

    // Ending it early is refused with only 7 golds, and both the record and the -3 stay.
    EXPECT_NE(Ask<Cl2Rc_TryEndUpgrade>(EUpgradeType::eTOWER, 101, true).m_retCode, 0);
    EXPECT_TRUE(rc.ActiveUpgrade());
    EXPECT_EQ(std::pair(Vehicle(0)->upgrade_tower->Value(), rc.Money()), std::pair(-3, 7));

    // 300 seconds on top of the 600 already elapsed make the upgrade due, so it ends without the
    // early finish.
    Advance(300, 0.25);
    Ask<Cl2Rc_TryEndUpgrade>(EUpgradeType::eTOWER, 101, false);
    EXPECT_EQ(Vehicle(0)->upgrade_tower->Value(), 3);
}

TEST_F(LobbyPurchases, AnUpgradeOfAnUnknownRowOrPartOnlySetsTheGolds) {
    SignIn();
    // Row 9999 does not exist at the client; row 101 does, but part 5 lies outside the five known
    // parts.
    for (const auto& unknown : {std::pair<int, std::uint8_t>{9999, 0}, {101, 5}}) {
        lobby.On<Cl2Rc_TryStartUpgrade>([unknown](const auto&, auto& response) {
            std::tie(response.m_itemId, response.m_upgradeType) = unknown;
            // A different amount in each round, so the second check cannot pass on golds left from
            // the first.
            response.m_golds = unknown.first;
        });
        Ask<Cl2Rc_TryStartUpgrade>(EUpgradeType::eTOWER, 0, false);
        EXPECT_FALSE(rc.ActiveUpgrade());
        EXPECT_EQ(rc.Golds(), unknown.first);
    }
}

TEST_F(LobbyPurchases, TheLobbySetsLevelsAfterAnnouncingThemAndOnlyOnVehicles) {
    lobby.account.items.clear();
    SignIn();
    // The vehicle cell of this row is null and holds 0.
    Ask<Cl2Rc_TryBuyCustomItem>(33);
    // The message names vehicle 0 and then five levels. Row 113 has no vehicle and must stay as it
    // is.
    Deliver(Rc2Cl_ChangeItemUpgrade(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(NewestRow(), "113 - 0 0 0 0 0 - 33 -");

    Ask<TryBuyVehicle>(-1, "", "", "");
    std::string announced;
    // Reads the row from inside the event. The zeros it sees show that listeners are called while
    // the old levels are still in place.
    rc.OnChangeItemUpgrade.Add([&](const auto&) { announced = NewestRow(); });
    Deliver(Rc2Cl_ChangeItemUpgrade(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(announced, "114 0 0 0 0 0 0 - - -");
    EXPECT_EQ(NewestRow(), "114 0 1 2 3 4 5 - - -");
}

TEST_F(LobbyPurchases, RewardsAreKeptByTokenUntilOneIsClaimed) {
    SignIn();
    int announcements = 0;
    rc.OnHaveReward.Add([&](const auto&) { ++announcements; });
    lobby.OfferReward({"match", 1, 1, 1, 0});
    lobby.OfferReward({"video", 200, 0, 0, 1});
    // The second offer under "match" takes the place of the first: three announcements, but two
    // rewards, with "match" still in front.
    lobby.OfferReward({"match", 100, 5, 40, 0});
    Settle();
    EXPECT_EQ(announcements, 3);
    EXPECT_THAT(RewardTokens(), ElementsAre("match", "video"));
    EXPECT_EQ(rc.Rewards()[0].m_gold, 100);

    // The list is emptied when the claim is sent, before an answer can arrive, and "video" goes
    // with it.
    Cl2Rc_GetReward::SendRequest(rc, "match");
    EXPECT_THAT(rc.Rewards(), IsEmpty());
    Settle();
    // The later offer is the one paid out: 100 golds, 5 money and 40 xp on top of 25000, 6000 and
    // 5200.
    EXPECT_EQ(std::tuple(rc.Golds(), rc.Money(), rc.Xp()), std::tuple(25100, 6005, 5240));
}

TEST_F(LobbyPurchases, AClaimsAnswerRemovesOnlyItsTokenAndItsParent) {
    SignIn();
    lobby.On<Cl2Rc_GetReward>([](const auto&, auto& response) {
        response.m_success = true;
        response.m_parentToken = "parent";
    });
    // There is no Settle after the offers. Sending a claim empties the list, so they have to
    // arrive after the request and before its answer for "other" to remain.
    for (const char* token : {"claimed", "other", "parent"})
        lobby.OfferReward({token, 0, 0, 0, 0});
    Ask<Cl2Rc_GetReward>("claimed");
    EXPECT_THAT(RewardTokens(), ElementsAre("other"));
}

} // namespace
} // namespace qv::test
