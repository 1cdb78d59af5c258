/*
 * Drives the shop side of the main screen through its widgets and checks what the player sees
 * against what the scripted lobby received. A test first shapes the lobby account, the static
 * tables, remote settings or preferences, because the main screen reads them while it is built;
 * later changes show only after StartMainScreenAgain or Restart. Purchases, cups, banners, rating,
 * gift and offline browsing each get their own cases, and a parameterized suite damages single
 * table rows. The last tests walk the same pages to take pictures of them.
 */
#include "StoreTest.h"
#include "gameplay/app/SceneNames.h"
#include "gameplay/battle/Game.h"
#include "platform/core/Settings.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Preferences.h"
#include "platform/services/RemoteSettings.h"
#include "staticdb/StaticDb.h"
#include "ui/lobby/shop/BuyVehicleDlg.h"
#include "ui/lobby/shop/EquipToBattle.h"
#include "ui/lobby/shop/Goods.h"

#include <functional>

namespace qv {
namespace {

using testing::Contains;
using CupState = BuyVehicleDlg::EState;

class ShopTest : public StoreTest {
public:
    void StartMainScreenAgain() {
        Scenes::Load(SceneNames::kMain);
        Step(3);
    }
    std::string Encouragement() const { return ui.TextOf("Consumables/Message"); }
    // Cups are numbered from one here, while m_thimble starts at zero, so TapCup(3) aims at
    // m_thimble[2]. The point lies half a unit above the cup's origin and is projected through the
    // main camera, so the tap lands where the cup is at that moment, even in mid-shuffle.
    void TapCup(int number) {
        const vec3 middle = The<BuyVehicleDlg>().m_thimble.at(std::size_t(number - 1))->Position() + kUp * 0.5f;
        ui.PressAt(vec2(Camera::Main()->WorldToScreenPoint(middle)));
    }
    [[nodiscard]] bool WaitForCups(CupState state) {
        // The dialog is looked up afresh on each poll, so no reference is held while frames pass.
        return WaitUntil([state] { return The<BuyVehicleDlg>().State() == state; });
    }
};

TEST_F(ShopTest, ConsumablesAreBoughtOnceAndCounted) {
    DropWeapons();
    lobby.GiveWeapon(34, 0);
    StartOnline();
    // Five presses make four purchases: the second Heal leaves the message as it was and costs
    // nothing. The balances below agree, with two charges in golds (235 and 75) and two of 125 in
    // money.
    const std::pair<const char*, const char*> steps[] = {{"Mine", "Equip for next battle"},
                                                         {"Helmet", "Better than nothing"},
                                                         {"Heal", "One piece to go!"},
                                                         {"Heal", "One piece to go!"},
                                                         {"Armor", "You’re all set!"}};
    for (const auto& [tile, message] : steps) {
        PressAndSettle(fmt::format("Consumables/{}", tile));
        EXPECT_EQ(Encouragement(), message);
    }
    EXPECT_THAT(analytics->events, Contains("buy_consumable name='Big Heal'"));
    Restart();
    EXPECT_EQ(ui.TextOf("Consumables"), "You’re all set! 1 1 1");
    EXPECT_EQ(LobbyClient().Golds(), 25000 - 235 - 75);
    EXPECT_EQ(LobbyClient().Money(), 6000 - 2 * 125);
}

TEST_F(ShopTest, AConsumableIsLockedOnlyWhileItsOwnPurchaseIsOut) {
    DropWeapons();
    // One short of the 125 that a money purchase costs in the test above, so the Helmet tile opens
    // the exchange dialog and no request goes out.
    lobby.account.money = 124;
    StartOnline();
    PressAndSettle("Consumables/Helmet");
    ui.Press("ExchangeDialog/Close");
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryBuyWeapon>(), 0);

    // Only the lobby's balance drops; the client still holds the golds it signed in with. The
    // request is therefore sent and refused, and the message stays at its first text.
    lobby.account.golds = 0;
    PressAndSettle("Consumables/Armor");
    EXPECT_EQ(Encouragement(), "Equip for next battle");
    // From here the purchase stays unanswered. Armor is sent once and its second press is
    // swallowed, while Heal still goes out: with the refused request before, that makes 1 + 1 + 1
    // = 3, the last one for Heal's weapon 32.
    lobby.Ignore<Net::Cl2Rc_TryBuyWeapon>();
    for (const char* tile : {"Consumables/Armor", "Consumables/Armor", "Consumables/Heal"})
        PressAndSettle(tile);
    EXPECT_EQ(lobby.Count<Net::Cl2Rc_TryBuyWeapon>(), 3);
    EXPECT_EQ(lobby.Last<Net::Cl2Rc_TryBuyWeapon>().m_weaponId, 32);

    RemoteSettings::Instance().Set("EquipEnable", false);
    StartMainScreenAgain();
    EXPECT_FALSE(ui.Shows("Consumables"));
}

TEST_F(ShopTest, TheCupGameShowsTheLobbysChoiceUnderThePickedCup) {
    StartOnline();
    ui.Press("CupGame");
    ui.Press("CupGamePage/Buy");
    // Tapped while the cups still shuffle, this must not count as the pick; the assertions on
    // index 2 below would fail if it did.
    TapCup(2);
    ASSERT_TRUE(WaitForCups(CupState::WAIT_SELECT));
    // The request carries -1 instead of a vehicle, since the lobby chooses the prize; the test
    // learns it from VehicleId afterwards.
    EXPECT_EQ(lobby.Last<Net::TryBuyVehicle>().m_iVehicleId, -1);
    Advance(0.5);
    TapCup(3);
    // A second tap after the pick must change nothing: the prize hangs on pivot 2, and cup 3 alone
    // is raised above cup 1.
    TapCup(1);
    ASSERT_TRUE(WaitFor("Play"));
    auto& game = The<BuyVehicleDlg>();
    const int won = game.VehicleId();
    EXPECT_EQ(The<TankView>().Object().Name(), fmt::format("Vehicle {}", won));
    EXPECT_EQ(game.m_pivots[2], The<TankView>().Object().Parent());
    EXPECT_GT(game.m_thimble[2]->Position().y, game.m_thimble[0]->Position().y + 1);

    ui.Press("Play");
    EXPECT_EQ(Preview(), fmt::format("Vehicle {}", won));
    ui.Press("CupGame");
    EXPECT_TRUE(ui.Shows("CupGamePage/Buy"));
    EXPECT_FALSE(SceneObject::FindComponent<TankView>() || SceneObject::Find("PrizeSparkle"));
    // Reopening the page has put the cups back level. The reference taken before the page closed
    // is used again, so the same dialog object has to survive the closing.
    EXPECT_EQ(game.m_thimble[2]->Position().y, game.m_thimble[0]->Position().y);

    Restart();
    EXPECT_EQ(Profile().m_selectedMech, won);
    EXPECT_TRUE(Goods::Vehicle(won).IsOwned());
    // The prize may be priced in either currency, so both balances are summed: 25000 + 6000 =
    // 31000, less the cost of whichever vehicle was won.
    EXPECT_EQ(LobbyClient().Golds() + LobbyClient().Money(), 31000 - Goods::Vehicle(won).Cost().value().amount);
}

TEST_F(ShopTest, TheCupsShuffleUntilTheAnswerAndARefusalReturnsToTheStart) {
    lobby.account.golds = lobby.account.money = 0;
    StartOnline();
    ui.Press("CupGame");
    PressAndSettle("CupGamePage/Buy");
    Advance(3);
    EXPECT_EQ(The<BuyVehicleDlg>().State(), CupState::START);

    // Read once the refusal has brought the dialog back to START, so it is the resting place that
    // the shuffle is measured against.
    const vec3 home = The<BuyVehicleDlg>().m_thimble[0]->Position();
    lobby.Ignore<Net::TryBuyVehicle>();
    ui.Press("CupGamePage/Buy");
    // With no answer the cups go on mixing: after 4.5 seconds the state is still MIXED and the
    // first cup is more than one unit from home.
    Advance(4.5);
    EXPECT_EQ(The<BuyVehicleDlg>().State(), CupState::MIXED);
    EXPECT_GT(glm::distance(The<BuyVehicleDlg>().m_thimble[0]->Position(), home), 1);
}

// The banners offer vehicles, and the lobby may send a vehicle table that holds none of them.
TEST_F(ShopTest, AMainScreenWithoutTheVehiclesOnOfferHasNoBanners) {
    // The table is copied without the offered rows, 18 for Promo_Ninja and 38 for Promo_Knight
    // among them. Promo_Knight is switched on below, so only the missing row can keep its banner
    // away.
    auto vehicles = std::make_shared<StaticData::Table<StaticData::vehicle>>();
    for (const auto& [id, row] : StaticDb::Instance().vehicle)
        if (id != 18 && id != 38 && id != 42)
            vehicles->Add(id, row);
    StaticDb::Instance().Replicate({.vehicle = vehicles});
    RemoteSettings::Instance().Set("Promo_Knight", true);
    StartOnline();
    EXPECT_FALSE(ui.Shows("BannerBackdrop"));
    EXPECT_FALSE(ui.Shows("Promo_Knight"));
}

// Weapon and vehicle rows come from the lobby too. Each case damages a row that a builder of the main screen names or
// prices; the screen is built whole all the same, and leaves out the offer that the row cannot make.
struct DamagedOffer {
    const char* name;
    // Runs before StartOnline, because the rows are read when the screen is built.
    std::function<void()> damage;
    // Null when the case expects nothing to be missing.
    const char* leftOut;
    const char* kept;
};

// SoundRows is the control case: it damages nothing and shows that the Promo_Ninja banner does
// appear with good rows. Where a weapon row is damaged the neighbouring tile must stay, and where
// a vehicle row is damaged a consumable must, so one bad row cannot take the rest of the screen
// along.
const DamagedOffer kDamagedOffers[] = {
    {"SoundRows", [] {}, nullptr, "Promo_Ninja"},
    {"HelmetWithoutCurrency", [] { StaticDb::Instance().weapon[34]->is_hard_price = std::nullopt; },
     "Consumables/Helmet", "Consumables/Armor"},
    {"HelmetInNoCurrency", [] { StaticDb::Instance().weapon[34]->is_hard_price = 2; }, "Consumables/Helmet",
     "Consumables/Armor"},
    {"HelmetBelowZero", [] { StaticDb::Instance().weapon[34]->price = -1; }, "Consumables/Helmet", "Consumables/Armor"},
    {"BannerWithoutName", [] { StaticDb::Instance().vehicle[18]->name = std::nullopt; }, "Promo_Ninja",
     "Consumables/Helmet"},
    {"BannerWithoutPrice", [] { StaticDb::Instance().vehicle[18]->price = std::nullopt; }, "Promo_Ninja",
     "Consumables/Helmet"},
};

class DamagedOfferTest : public ShopTest, public testing::WithParamInterface<DamagedOffer> {};

TEST_P(DamagedOfferTest, TheMainScreenIsBuiltWithoutIt) {
    GetParam().damage();
    // Switched on in every case; otherwise the banner would be absent for lack of the setting, and
    // the banner cases would pass without testing the row.
    RemoteSettings::Instance().Set("Promo_Ninja", true);
    StartOnline();
    Advance(1);
    EXPECT_EQ(log.Errors(), "");
    if (GetParam().leftOut) {
        EXPECT_FALSE(ui.Shows(GetParam().leftOut));
    }
    EXPECT_TRUE(ui.Shows(GetParam().kept));
    EXPECT_TRUE(ui.Shows("Consumables/Message"));
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedOfferTest, testing::ValuesIn(kDamagedOffers),
                         [](const auto& test) { return test.param.name; });

TEST_F(ShopTest, BannersAreRationedByDelayCountAndToken) {
    StartOnline();
    EXPECT_FALSE(ui.Shows("BannerBackdrop"));
    RemoteSettings::Instance().Set("Promo_Knight", true);
    std::string shows;
    // The banner shows at starts 0, 3 and 6, so two starts pass between showings. Start 9 would be
    // the next turn but stays empty because three showings are the limit; eleven starts reach past
    // it.
    for (int start = 0; start < 11; ++start) {
        StartMainScreenAgain();
        shows += ui.Shows("Promo_Knight") ? 'x' : '.';
    }
    EXPECT_EQ(shows, "x..x..x....");

    // A new token begins a new count, kept under a key that ends in the token, so the exhausted
    // banner shows again and its count reads 1.
    RemoteSettings::Instance().Set("Promo_Knight.token", std::string("spring"));
    StartMainScreenAgain();
    ui.Press("Promo_Knight/Close");
    EXPECT_FALSE(ui.Shows("BannerBackdrop") || ui.Shows("GaragePage"));
    EXPECT_EQ(Preferences::Instance().GetInt("Promo_Knight.showCountspring"), 1);
}

TEST_F(ShopTest, TheFirstBannerOfAVehicleNotOwnedOpensTheGarageThere) {
    // Vehicle 18 belongs to Promo_Ninja, so owning it rules that banner out. Of the two left,
    // Promo_Knight wins over Promo_Pirate, and just one banner is shown.
    lobby.GiveVehicle(18);
    for (const char* key : {"Promo_Ninja", "Promo_Knight", "Promo_Pirate"})
        RemoteSettings::Instance().Set(key, true);
    StartOnline();
    EXPECT_FALSE(ui.Shows("Promo_Ninja") || ui.Shows("Promo_Pirate"));
    ui.Press("Promo_Knight");
    Step(2);
    EXPECT_FALSE(ui.Shows("BannerBackdrop"));
    EXPECT_EQ(Preview(), "Vehicle 38");
    EXPECT_EQ(ui.TextOf("GaragePage/Buy"), "Buy 15000");
}

TEST_F(ShopTest, ARatingPutsThePromptOffAndOnlyFiveStarsOpenTheStore) {
    StartOnline();
    // Each entry holds the star pressed, the value rateus2 must end with and how many links have
    // been opened. Star5 has to come last, as the list of opened links is not emptied between
    // passes.
    for (const auto& [star, count, links] : {std::tuple("Star4", -100, 0U), {"Star5", -1000, 1U}}) {
        // Seven brings the prompt up on the next main screen; it is set again in each pass because
        // the previous rating overwrote it.
        Preferences::Instance().SetInt("rateus2", 7);
        StartMainScreenAgain();
        ui.Press(star);
        EXPECT_FALSE(ui.Shows("RatePrompt"));
        EXPECT_EQ(Preferences::Instance().GetInt("rateus2"), count);
        EXPECT_EQ(urls->opened, std::vector(links, Settings::Current().rateUrl));
    }
}

TEST_F(ShopTest, TheGiftBoxShowsTheDifferenceAndThenCreditsIt) {
    StartOnline();
    Settle();
    // First pass: a total of 25500 against 25000 golds shows 500. Second pass: the total is 0
    // against 25500, and the box shows 0 rather than a negative amount and leaves the balance
    // alone.
    for (const auto& [giftAtOpening, amount] : {std::pair(25500, "500"), {0, "0"}}) {
        const int before = LobbyClient().Golds();
        Game::Instance().SetGift(1);
        Step(2);
        // Changed after the box has appeared, so the prize must be worked out from the total at
        // opening, not from the 1 that brought the box up.
        Game::Instance().SetGift(giftAtOpening);
        ui.Press("GiftBox/Open");
        ASSERT_TRUE(StepUntil([&] { return ui.Shows("Prize"); }));
        EXPECT_EQ(ui.TextOf("Prize"), amount);
        // Opening only displays the amount; the balance moves when Continue is pressed.
        EXPECT_EQ(LobbyClient().Golds(), before);
        Advance(1.1);
        ui.Press("GiftBox/Continue");
        EXPECT_EQ(LobbyClient().Golds(), 25500);
        EXPECT_FALSE(ui.Shows("GiftBox"));
    }
}

TEST_F(ShopTest, OfflineEveryPageOpensBrowsesAndCloses) {
    StartOffline();
    EXPECT_FALSE(ui.Shows("Consumables"));
    LobbyClient().SetGolds(9000);
    // The order is a route: each query names something on the page that the presses before it
    // opened, and each Back returns to where the next entry starts. The golds set above pay for
    // the purchases along the way.
    for (const char* query : {"Garage",
                              "Item7",
                              "GaragePage/Buy",
                              "HatsTab",
                              "Item31",
                              "ParachutesTab",
                              "Item2",
                              "Customize",
                              "Next",
                              "CustomizePage/Back",
                              "Weapons",
                              "Slot2",
                              "Carousel/Back",
                              "WeaponsPage/Back",
                              "Arsenal",
                              "Parts/Armor",
                              "StartUpgrade",
                              "ArsenalPage/Back",
                              "CupGame",
                              "CupGamePage/Buy",
                              "CupGamePage/Buy",
                              "CupGamePage/Back"}) {
        ui.Press(query);
        Advance(0.8);
    }
    EXPECT_TRUE(ui.Shows("Start"));
    EXPECT_EQ(Preview(), "Vehicle 0");
}

TEST_F(ShopTest, TheSceneCanBeLeftFromAnyPage) {
    StartOnline();
    for (const char* page : {"Garage", "Weapons", "Arsenal", "CupGame"}) {
        ui.Press(page);
        StartMainScreenAgain();
        // One preview must remain: none left over from the page that was open, and one for the new
        // main screen.
        EXPECT_EQ(SceneObject::FindComponents<TankView>().size(), 1U) << page;
    }
}

using StoreLooksTest = ShopTest;

// The alias gives GoogleTest a second suite name for the same fixture, so the picture tests can be
// filtered apart from the behaviour tests.
TEST_F(StoreLooksTest, Garage) {
    StartOnline();
    ui.Press("Garage");
    ui.Press("Item11");
    ReviewInAllLanguages("garage-outfits");
    ui.Press("HatsTab");
    ui.Press("Item37");
    Advance(1);
    ReviewInAllLanguages("garage-hats");
    ui.Press("ParachutesTab");
    ui.Press("Item12");
    Advance(1);
    ReviewInAllLanguages("garage-parachutes");
    ui.Press("Customize");
    ReviewInAllLanguages("garage-customize");
}

TEST_F(StoreLooksTest, WeaponsAndArsenal) {
    Profile().m_mechSlots = {67, 40, 25, 27, -1, -1, -1, -1};
    // Starts an engine upgrade before sign-in, so that Parts/Engine later shows one in progress.
    lobby.BeginUpgrade(0, MMO::Common::EUpgradeType::eENGINE, 600);
    StartOnline();
    ui.Press("Weapons");
    ReviewInAllLanguages("weapons-slots");
    ui.Press("Slot0");
    ReviewInAllLanguages("weapons-carousel");
    ui.Press("Carousel/Back");
    PressAndSettle("WeaponsPage/Back");
    ReviewInAllLanguages("arsenal-status");
    ui.Press("Arsenal");
    ReviewInAllLanguages("arsenal");
    ui.Press("Parts/Engine");
    ReviewInAllLanguages("arsenal-running");
}

TEST_F(StoreLooksTest, CupGame) {
    StartOnline();
    ui.Press("CupGame");
    ReviewInAllLanguages("cups-start");
    ui.Press("CupGamePage/Buy");
    // A single picture, since the cups are moving; the full review waits until they have stopped.
    Shot("cups-shuffle");
    ASSERT_TRUE(WaitForCups(CupState::WAIT_SELECT));
    ExpectTextsFit();
    TapCup(2);
    ASSERT_TRUE(WaitFor("Play"));
    ReviewInAllLanguages("cups-prize");
}

TEST_F(StoreLooksTest, Offers) {
    DropWeapons();
    lobby.GiveWeapon(33, 2);
    RemoteSettings::Instance().Set("Promo_Knight", true);
    // Banner, rating prompt and consumables are all due at once, and closing one uncovers the
    // next, so the reviews below follow that order.
    Preferences::Instance().SetInt("rateus2", 7);
    StartOnline();
    Settle();
    ReviewInAllLanguages("offer-banner");
    ui.Press("Promo_Knight/Close");
    ReviewInAllLanguages("offer-rating");
    ui.Press("RatePrompt/Close");
    ReviewInAllLanguages("offer-consumables");
    Game::Instance().SetGift(26500);
    ReviewInAllLanguages("offer-gift");
    ui.Press("GiftBox/Open");
    // Caught partway through the opening; the further 1.5 seconds let it finish before the full
    // review.
    Advance(0.7);
    Shot("offer-gift-opening");
    Advance(1.5);
    ReviewInAllLanguages("offer-gift-open");
}

} // namespace
} // namespace qv
